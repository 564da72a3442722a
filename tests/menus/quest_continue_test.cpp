// The resume question over the menu: its three answers.
#include "menus/quest_continue.h"

#include <gtest/gtest.h>

#include <string>

#include "support/screen_loop.h"

namespace {

using screentest::Watched;

using QuestContinueTest = screentest::ScreenLoopTest;

// The menu behind the question, counting the frames it is drawn.
class Backdrop : public TEkran {
public:
    int drawn = 0;
    void draw() override { ++drawn; }
};

TEST_F(QuestContinueTest, ResumeNewOrBackByExitOrEscape) {
    struct Case {
        const char* clicked;  // a button, or Escape when null
        const char* answer;
        int frames;  // a click is seen in the next frame, a key at the end of this one
    };
    const Case cases[] = {{"resume", "RESUME", 4}, {"new", "NEW", 4}, {"exit", "", 4}, {nullptr, "", 3}};
    ScratchFolder scratch;
    for (const Case& c : cases) {
        SCOPED_TRACE(c.clicked ? c.clicked : "Escape");
        Watched<TQuestContinue> question;
        question.Gui = screentest::textButtons(scratch, {"resume", "new", "exit"});
        question.wynik = "stale";
        question.onFrame = [&](int n) {
            if (n == 3) {
                if (c.clicked) {
                    screentest::clickWidget(*question.Gui, c.clicked);
                } else {
                    screentest::tap(platform::KEY_ESCAPE);
                }
            }
            if (n == 50) screentest::tap(platform::KEY_ESCAPE);  // a missed answer still ends
        };
        Backdrop menu;
        EXPECT_EQ(question.mainLoop(&menu), c.answer);
        EXPECT_EQ(question.frames, c.frames);  // it ends as soon as it is answered
        EXPECT_EQ(menu.drawn, c.frames);
        EXPECT_EQ(question.fade, 0.0f);  // shown at once, no fade
    }
}

}  // namespace
