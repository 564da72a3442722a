// The options dialog: what the player changes reaches the settings file when
// the dialog closes, the plus and minus steps stop at the ends, the sliders
// follow a drag (and do nothing without a track picture), and a switch to or
// from full screen that the display refuses keeps the old setting.
#include <gtest/gtest.h>

#include "profiles/profile_manager.h"

#include "profiles/profile.h"

#include <functional>
#include <string>
#include <vector>

#include "app/paths.h"
#include "app/test_home.h"
#include "profiles/options.h"
#include "sound/global_snd.h"
#include "support/screen_loop.h"

namespace {

using screentest::Watched;

// Keeps the volumes handed to it instead of setting channels.
class RecordingSnd : public TGlobalSnd {
public:
    // Each setter call is appended in order, so tests can read the last value or count the calls.
    std::vector<float> music, effects, comments;
    void setMusicVol(float v) override { music.push_back(v); }
    void setSoundVol(float v) override { effects.push_back(v); }
    void setCommentVol(float v) override { comments.push_back(v); }
};

// A display where the modes `opens` accepts open; every attempt is kept.
struct FakeDisplay {
    // Static, because the dialog is given plain static functions and not an object; SetUp clears
    // both the list and the predicate.
    static inline std::vector<TModeAttempt> tried;
    static inline std::function<bool(const TModeAttempt&)> opens;
    static int height() { return 1080; }
    // Records the attempt before deciding, so refused modes are listed too; with no predicate set
    // every mode is refused.
    static bool open(int width, int height, int depth) {
        tried.push_back({width, height, depth, false});
        return opens && opens(tried.back());
    }
};

// The white track picture is 200 by 14; slider positions in the tests below are worked out from
// this width.
constexpr int kTrackWidth = 200;
constexpr int kTrackHeight = 14;

class OptionsDialogTest : public screentest::ScreenLoopTest {
protected:
    // Order matters: the base loop and user folders come first, then sound goes to the recorder
    // with the old pointer kept, then the fake display, buttons and track picture are wired in.
    void SetUp() override {
        ScreenLoopTest::SetUp();
        ASSERT_TRUE(setupUserFolders());
        Paths::getPaths();
        savedSnd = globalSnd;
        globalSnd = &snd;
        FakeDisplay::tried.clear();
        FakeDisplay::opens = nullptr;
        dialog.desktopHeightOf = FakeDisplay::height;
        dialog.openMode = FakeDisplay::open;
        dialog.Gui = screentest::textButtons(
            scratch, {"ok", "on", "off", "onMute", "offMute", "onTips", "offTips", "plus1", "minus1", "plus2", "minus2"});
        dialog.pasek = platform::Image::fromRGBA(kTrackWidth, kTrackHeight,
                                                 std::vector<uint8_t>(kTrackWidth * kTrackHeight * 4, 255),
                                                 platform::IMAGE_NONE);
        // Starts in window mode, so the full-screen switch in the tests goes from window to full
        // screen.
        dialog.fullScreen = 0;
    }
    void TearDown() override {
        // Puts the real sound object back before the base teardown, so later tests never reach
        // this fixture's recorder after it is destroyed.
        globalSnd = savedSnd;
        ScreenLoopTest::TearDown();
    }

    // The settings as the next start of the game reads them.
    struct Settings {
        int fullScreen, mute;
        float music, effects, comments;
    };
    // Reads the file with a fresh TOptions, the same way the next start of the game would, and
    // discards its console output.
    static Settings readBack() {
        TOptions again;
        testing::internal::CaptureStdout();
        again.loadOptions();
        testing::internal::GetCapturedStdout();
        return {again.fullScreen, again.mute, again.musicVol, again.soundVol, again.commentVol};
    }

    // The mouse as the dialog sees it in a frame.
    static void mouseAt(int x, int y, bool pressed, bool held) {
        mouse->x = x;
        mouse->y = y;
        mouse->leftPressed = pressed ? 1 : 0;
        mouse->leftHolded = held ? 1 : 0;
    }

    TempHome home;
    ScratchFolder scratch;
    RecordingSnd snd;
    TGlobalSnd* savedSnd = nullptr;
    Watched<TOptions> dialog;
};

TEST_F(OptionsDialogTest, ChangesReachTheSettingsFileWhenTheDialogClosesByOkOrEscape) {
    struct Case {
        const char* what;
        bool closeWithEscape;
        bool displayOpensFullScreen;
        int fullScreenAfter;
    };
    const Case cases[] = {
        {"ok, full screen opens", false, true, 1},
        {"Escape, full screen refused", true, false, 0},
    };
    // Each case resets every setting, the frame count and the display's answer, so the second case
    // does not inherit the first one's result.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        dialog.fullScreen = 0;
        dialog.mute = 0;
        dialog.musicVol = 0.3f;
        dialog.soundVol = 0.4f;
        dialog.commentVol = 1.0f;
        dialog.frames = 0;
        FakeDisplay::opens = [&](const TModeAttempt&) { return c.displayOpensFullScreen; };
        // Frame 1 turns mute on, frame 3 raises music 0.3 to 0.35, frame 5 lowers effects 0.4 to
        // 0.35, frame 7 asks for full screen, and frame 9 closes.
        dialog.onFrame = [&](int n) {
            TGui& gui = *dialog.Gui;
            if (n == 1) screentest::clickWidget(gui, "offMute");  // the widget showing "not muted"
            if (n == 3) screentest::clickWidget(gui, "plus1");
            if (n == 5) screentest::clickWidget(gui, "minus2");
            if (n == 7) screentest::clickWidget(gui, "off");  // the widget showing "window"
            if (n == 9) {
                if (c.closeWithEscape) {
                    screentest::tap(platform::KEY_ESCAPE);
                } else {
                    screentest::clickWidget(gui, "ok");
                }
            }
            // Frame 100 is a fallback so the loop always ends; the frame limit below fails the
            // test if the real close was missed.
            if (n == 100) screentest::tap(platform::KEY_ESCAPE);  // a missed close still ends
        };
        testing::internal::CaptureStdout();
        EXPECT_EQ(dialog.mainLoop(nullptr), 0);
        testing::internal::GetCapturedStdout();
        EXPECT_LT(dialog.frames, 40);
        // The dialog must have finished fading out, not just left its loop.
        EXPECT_TRUE(dialog.alphaOutComplete());

        const Settings saved = readBack();
        // Mute was off and was clicked on, so 1 must be saved whichever way the dialog closed.
        EXPECT_EQ(saved.mute, 1);
        EXPECT_FLOAT_EQ(saved.music, 0.35f);
        EXPECT_FLOAT_EQ(saved.effects, 0.35f);
        EXPECT_FLOAT_EQ(saved.comments, 1.0f);
        EXPECT_EQ(saved.fullScreen, c.fullScreenAfter);
        // The toggle shows the setting in force.
        EXPECT_EQ(dialog.Gui->getItem("on")->_v, c.fullScreenAfter);
        EXPECT_EQ(dialog.Gui->getItem("off")->_v, 1 - c.fullScreenAfter);
    }
}

// Clicking "onTips" turns the tips off and keeps the list of shown tips; clicking "offTips" turns
// them on again and empties that list, so every tip is shown again.
TEST_F(OptionsDialogTest, TheTipsSwitchBelongsToTheProfileAndTurnedOnShowsEveryTipAgain) {
    auto profile = std::make_shared<TProfile>();
    profile->tutorialOn = 1;
    profile->lekcjeTutoriala = {"MAKE-A-PAIR", "THE-DECK"};
    profileManager->profile = profile;
    std::vector<int> shown;
    dialog.onFrame = [&](int n) {
        TGui& gui = *dialog.Gui;
        if (n == 1) {
            shown = {gui.getItem("onTips")->_v, gui.getItem("offTips")->_v};
            screentest::clickWidget(gui, "onTips");  // the widget showing "on"
        }
        if (n == 3) {
            EXPECT_EQ(profile->tutorialOn, 0);
            EXPECT_EQ(profile->lekcjeTutoriala.size(), 2u);  // switched off, the record stays
            EXPECT_EQ(gui.getItem("offTips")->_v, 1);
            screentest::clickWidget(gui, "offTips");
        }
        if (n == 5) screentest::clickWidget(gui, "ok");
        if (n == 100) screentest::tap(platform::KEY_ESCAPE);
    };
    testing::internal::CaptureStdout();
    dialog.mainLoop(nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown, (std::vector<int>{1, 0}));
    EXPECT_EQ(profile->tutorialOn, 1);
    EXPECT_TRUE(profile->lekcjeTutoriala.empty());
    // Cleared so later tests do not see this profile as the current one.
    profileManager->profile = nullptr;

    // Without a profile there is no switch to show.
    dialog.frames = 0;
    // With no profile, both tip widgets read 0, so neither state is shown.
    dialog.onFrame = [&](int n) {
        if (n == 1) shown = {dialog.Gui->getItem("onTips")->_v, dialog.Gui->getItem("offTips")->_v};
        if (n == 2) screentest::tap(platform::KEY_ESCAPE);
    };
    testing::internal::CaptureStdout();
    dialog.mainLoop(nullptr);
    testing::internal::GetCapturedStdout();
    EXPECT_EQ(shown, (std::vector<int>{0, 0}));
}

// Each press moves a volume by 0.05 and the result is kept within 0..1.
TEST_F(OptionsDialogTest, PlusAndMinusStepTheMusicAndEffectsAndStopAtTheEnds) {
    struct Case {
        const char* button;
        float from;
        int presses;
        float music, effects;  // after the presses
    };
    // Traced: 0.7 + 7 * 0.05 = 1.05 is held at 1.0; 0.1 - 3 * 0.05 = -0.05 is held at 0; 0.5 + 2 *
    // 0.05 = 0.6; one press from 1.5 gives 1.0, not 1.45.
    const Case cases[] = {
        {"plus1", 0.7f, 7, 1.0f, 0.5f},   // not 1.05
        {"minus1", 0.1f, 3, 0.0f, 0.5f},  // not below 0
        {"plus2", 0.5f, 2, 0.5f, 0.6f},
        {"minus2", 1.5f, 1, 0.5f, 1.0f},  // a volume above 1 from the file comes back into range
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        dialog.musicVol = 0.5f;
        dialog.soundVol = 0.5f;
        (std::string(c.button).back() == '1' ? dialog.musicVol : dialog.soundVol) = c.from;
        snd.music.clear();
        for (int i = 0; i < c.presses; ++i) {
            // Setting the clicked name and calling the handler directly runs one press without
            // going through a frame.
            dialog.Gui->_clicked = c.button;
            dialog._controlGUI();
        }
        EXPECT_FLOAT_EQ(dialog.musicVol, c.music);
        EXPECT_FLOAT_EQ(dialog.soundVol, c.effects);
        ASSERT_FALSE(snd.music.empty());
        EXPECT_EQ(snd.music.back(), dialog.musicVol);  // the music hears of it at once
    }
}

TEST_F(OptionsDialogTest, ASliderFollowsTheDragAcrossTheScreenUntilTheButtonIsReleased) {
    struct Step {
        const char* what;
        int x, y;
        bool pressed, held;
        float music;
        int last;
    };
    // A quarter of the way along the music track: 380 + 200 / 4 = 430, which should give volume
    // 0.25.
    const float quarter = 380.0f + kTrackWidth / 4.0f;
    // Once the track is grabbed, the vertical position is ignored and x is clamped to the track:
    // 2000 gives 1.0 and 100 gives 0. Release lets go but keeps 0.5, and a press off every track
    // grabs none.
    const Step steps[] = {
        {"press at the music track's left end", 380, 290, true, false, 0.0f, 1},
        {"drag far to the right", 2000, 600, false, true, 1.0f, 1},
        {"back over the track", static_cast<int>(quarter), 100, false, true, 0.25f, 1},
        {"left past the track", 100, 290, false, true, 0.0f, 1},
        {"to the middle", 380 + kTrackWidth / 2, 0, false, true, 0.5f, 1},
        {"released", 380 + kTrackWidth / 2, 0, false, false, 0.5f, 0},
        {"a press elsewhere", 900, 295, true, false, 0.5f, 0},
        {"held there", 900, 295, false, true, 0.5f, 0},
    };
    dialog.musicVol = 0.3f;
    for (const Step& s : steps) {
        SCOPED_TRACE(s.what);
        mouseAt(s.x, s.y, s.pressed, s.held);
        dialog._updateGUIOperations();
        EXPECT_FLOAT_EQ(dialog.musicVol, s.music);
        EXPECT_EQ(dialog.last, s.last);
    }
    EXPECT_FLOAT_EQ(snd.music.back(), 0.5f);

    // The effects and the commentary tracks below it, each to its own volume
    // and its own setter.
    mouseAt(380 + kTrackWidth / 4, 360 + kTrackHeight, true, false);
    dialog._updateGUIOperations();
    // Releases between the two presses, so the effects grab ends before the commentary track is
    // pressed.
    mouseAt(0, 0, false, false);
    dialog._updateGUIOperations();
    mouseAt(380 + kTrackWidth * 3 / 4, 430, true, false);
    dialog._updateGUIOperations();
    EXPECT_FLOAT_EQ(dialog.soundVol, 0.25f);
    EXPECT_FLOAT_EQ(dialog.commentVol, 0.75f);
    EXPECT_EQ(dialog.last, 3);
    EXPECT_FLOAT_EQ(snd.effects.back(), 0.25f);
    EXPECT_FLOAT_EQ(snd.comments.back(), 0.75f);
    // Music stays at 0.5, so each drag reached only its own volume and its own setter.
    EXPECT_FLOAT_EQ(dialog.musicVol, 0.5f);
}

TEST_F(OptionsDialogTest, WithoutATrackPictureTheSlidersDoNothing) {
    // With no track picture, neither a press nor a hold on the music track grabs it or calls the
    // setter.
    dialog.pasek = nullptr;
    dialog.musicVol = 0.3f;
    for (bool pressed : {true, false}) {
        mouseAt(380, 290, pressed, !pressed);
        dialog._updateGUIOperations();
    }
    EXPECT_FLOAT_EQ(dialog.musicVol, 0.3f);
    EXPECT_EQ(dialog.last, 0);
    EXPECT_TRUE(snd.music.empty());
    // With a width of 0, trackVolume returns 0 for any position.
    EXPECT_EQ(TOptions::trackVolume(380, 0.0f), 0.0f);
}

TEST_F(OptionsDialogTest, ASwitchTheDisplayRefusesKeepsTheOldSettingAndTriesNoOtherKindOfMode) {
    struct Case {
        const char* what;
        int from;
        std::function<bool(const TModeAttempt&)> opens;
        int after;
        std::vector<TModeAttempt> tried;
    };
    // Full screen tries 1024x768 at depth 32, then 800x600; a window tries 1024x768 at depth 0,
    // then 819x614. Every full-screen attempt has depth 32 and every window attempt depth 0, and
    // when all are refused the old mode stays.
    const Case cases[] = {
        {"to full screen", 0, [](const TModeAttempt&) { return true; }, 1, {{1024, 768, 32}}},
        {"to full screen at the smaller size", 0, [](const TModeAttempt& a) { return a.width == 800; }, 1,
         {{1024, 768, 32}, {800, 600, 32}}},
        {"to full screen, refused", 0, [](const TModeAttempt&) { return false; }, 0,
         {{1024, 768, 32}, {800, 600, 32}}},
        {"to a window", 1, [](const TModeAttempt&) { return true; }, 0, {{1024, 768, 0}}},
        {"to a window, refused", 1, [](const TModeAttempt&) { return false; }, 1, {{1024, 768, 0}, {819, 614, 0}}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        FakeDisplay::tried.clear();
        FakeDisplay::opens = c.opens;
        dialog.fullScreen = c.from;
        dialog.switchScreen();
        EXPECT_EQ(dialog.fullScreen, c.after);
        // Sizes are asserted equal first, so the loop below can index both lists.
        ASSERT_EQ(FakeDisplay::tried.size(), c.tried.size());
        for (size_t i = 0; i < c.tried.size(); ++i) {
            EXPECT_EQ(FakeDisplay::tried[i].width, c.tried[i].width) << i;
            EXPECT_EQ(FakeDisplay::tried[i].height, c.tried[i].height) << i;
            EXPECT_EQ(FakeDisplay::tried[i].depth, c.tried[i].depth) << i;
        }
    }
}

}  // namespace
