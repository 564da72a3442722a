// The pop-up: a window sized to its text with the buttons under it, and the
// answers to a question and to a message.
#include <gtest/gtest.h>

#include <string>

#include "gui/button.h"
#include "gui/gui.h"
#include "gui/text.h"
#include "gui/window.h"
#include "menus/menus_test_support.h"

namespace {

using menutest::AnsweringScreen;
using menutest::DialogTest;

using PopUpTest = DialogTest;

TEST_F(PopUpTest, TheWindowGrowsWithTheTextAndTheButtonsSitUnderIt) {
    const std::string shortText = "Delete?";
    const std::string longText =
        "Restart this layout? Every card goes back where it was dealt and the points of this layout are lost.";
    for (const std::string& text : {shortText, longText}) {
        for (int withNo : {0, 1}) {
            SCOPED_TRACE(text + (withNo ? " (question)" : " (message)"));
            // Lays out the text with or without the no button; t1 holds the text, and countH gives
            // its laid-out height.
            popUp->prepare(text, nullptr, withNo);
            TText* t1 = popUp->gui->find<TText>("t1");
            ASSERT_NE(t1, nullptr);
            EXPECT_EQ(t1->_txt, text);
            const int h = t1->countH();
            EXPECT_GT(h, 0);
            // The window is the text's height plus 200 and both buttons sit at that height plus
            // 320: a 40-pixel text gives a 240 window and buttons at 360.
            EXPECT_EQ(popUp->gui->find<TWindow>("main")->dim.h, static_cast<float>(h + 200));
            TButton* yes = popUp->gui->find<TButton>("yes");
            TButton* no = popUp->gui->find<TButton>("no");
            EXPECT_EQ(yes->dim.y, static_cast<float>(h + 320));
            EXPECT_EQ(no->dim.y, static_cast<float>(h + 320));
            // no's _v and _a both follow withNo, 1 for a question and 0 for a message.
            EXPECT_EQ(no->_v, withNo);
            EXPECT_EQ(no->_a, withNo);
            // The buttons sit inside the window.
            const TDim& w = popUp->gui->find<TWindow>("main")->dim;
            // The yes button lies below the text and above the window's bottom edge.
            EXPECT_GT(yes->dim.y1, w.y + static_cast<float>(h));
            EXPECT_LT(yes->dim.y2, w.y + w.h);
        }
    }
    // A longer text makes a taller window.
    popUp->prepare(shortText, nullptr, 1);
    const float shortHeight = popUp->gui->find<TWindow>("main")->dim.h;
    popUp->prepare(longText, nullptr, 1);
    EXPECT_GT(popUp->gui->find<TWindow>("main")->dim.h, shortHeight);
}

// A case gives either a key (0 for none) or the id of a button to click.
struct AnswerCase {
    const char* what;
    int withNo;
    int key;
    const char* clicked;  // id of the button clicked, or null
    int expected;
};

TEST_F(PopUpTest, YesOrEnterConfirmsNoOrEscapeDeclines) {
    const AnswerCase cases[] = {
        {"question, Enter", 1, platform::KEY_ENTER, nullptr, 1},
        {"question, Escape", 1, platform::KEY_ESCAPE, nullptr, 0},
        {"question, yes clicked", 1, 0, "yes", 1},
        {"question, no clicked", 1, 0, "no", 0},
        {"message, Enter", 0, platform::KEY_ENTER, nullptr, 1},
        {"message, Escape", 0, platform::KEY_ESCAPE, nullptr, 0},
        {"message, yes clicked", 0, 0, "yes", 1},
    };
    for (const AnswerCase& c : cases) {
        SCOPED_TRACE(c.what);
        AnsweringScreen backdrop;
        backdrop.answerer.answer.key = c.key;
        if (c.clicked) {
            // Where the button will be once the pop-up has laid itself out.
            popUp->prepare("Are you sure?", nullptr, c.withNo);
            const TDim& d = popUp->gui->find<TButton>(c.clicked)->dim;
            // The click goes to the button's dim.x and dim.y as laid out above.
            backdrop.answerer.answer.clickX = d.x;
            backdrop.answerer.answer.clickY = d.y;
        }
        // mainLoop draws the backdrop each frame, which is when the answerer types its key or
        // clicks.
        const int answer = popUp->mainLoop("Are you sure?", &backdrop, c.withNo);
        EXPECT_EQ(answer, c.expected);
        EXPECT_LT(backdrop.answerer.frames, 10);  // answered, not ended by the safety Escape
        // The pop-up keeps the backdrop it was given in ekran.
        EXPECT_EQ(popUp->ekran, &backdrop);
    }
}

TEST_F(PopUpTest, TheFunctionsAskAQuestionOrShowAMessage) {
    AnsweringScreen backdrop;
    backdrop.answerer.answer.key = platform::KEY_ENTER;
    // popUpQuestion shows the no button (_v 1) and Enter gives 1; popUpMessage hides it (_v 0) and
    // Escape gives 0.
    EXPECT_EQ(popUpQuestion("Quit?", &backdrop), 1);
    EXPECT_EQ(popUp->gui->getItem("no")->_v, 1);
    AnsweringScreen second;
    second.answerer.answer.key = platform::KEY_ESCAPE;
    EXPECT_EQ(popUpMessage("Saved.", &second), 0);
    EXPECT_EQ(popUp->gui->getItem("no")->_v, 0);
    // txt keeps the text of the last pop-up shown.
    EXPECT_EQ(popUp->txt, "Saved.");
}

}  // namespace
