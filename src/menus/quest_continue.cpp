/*
 * A dialog asking whether to resume a tournament in progress. It draws the screen passed to
 * mainLoop under its own GUI, runs frames whose input step checks the buttons and Escape, and
 * returns "RESUME", "NEW" or an empty string. Each choice stores its answer in wynik and sets
 * _exit to 1.
 */
#include "menus/quest_continue.h"

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "effects/emitter.h"
#include "effects/particle.h"
#include "gui/gui.h"
#include "platform/input.h"
#include "platform/render.h"

void TQuestContinue::setup() { Gui = loadGui(contentpath::kResumeGui); }

void TQuestContinue::prepare(TEkran* background) {
    // The fades are left as they are: the question shows at once.
    ekran = background;
    // Cleared so an answer from an earlier visit is not returned again.
    wynik.clear();
    _exit = 0;
}

std::string TQuestContinue::mainLoop(TEkran* background) {
    prepare(background);
    runFrames(
        [this] {
            _controlGUI();
            _controlKEYBOARD();
        },
        nullptr);
    return wynik;
}

void TQuestContinue::update() {
    standardUpdate();
    _updateFade();
    _updateAlpha();
    updateEmitters(nullptr);
    updateParticles(nullptr);
    _updateGui();
}

void TQuestContinue::draw() {
    _drawBack();
    _drawGui();
    drawParticles(nullptr);
    _drawFade();
}

// The background screen is drawn whole each frame; the reset keeps its colour and alpha off this
// dialog's GUI.
void TQuestContinue::_drawBack() {
    if (ekran) ekran->draw();
    platform::resetDrawState();
}

void TQuestContinue::_controlGUI() {
    if (!Gui) return;
    // Each id is asked once a frame: the container clicks every time it
    // answers yes.
    if (Gui->clickedItem("resume")) goResume();
    if (Gui->clickedItem("new")) goStartNew();
    if (Gui->clickedItem("exit")) goExit();
}

void TQuestContinue::_controlKEYBOARD() {
    if (platform::keyHit(platform::KEY_ESCAPE)) goExit();
}

// "exit" and Escape both give an empty answer, which the main menu treats as going back without
// starting anything.
void TQuestContinue::goExit() {
    wynik.clear();
    _exit = 1;
}

void TQuestContinue::goResume() {
    wynik = "RESUME";
    _exit = 1;
}

void TQuestContinue::goStartNew() {
    wynik = "NEW";
    _exit = 1;
}
