#include "menus/pop_up.h"

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/player_notices.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "events/auto_hand.h"
#include "gui/button.h"
#include "gui/dialog_backdrop.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text.h"
#include "gui/window.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"

namespace {

// Below the text the window keeps this much room (margins and the buttons),
// and the buttons sit this far below the top of the picture plus the text.
constexpr int kWindowExtra = 200;
constexpr int kButtonsBelow = 320;

}  // namespace

TPopUp::TPopUp() = default;
TPopUp::~TPopUp() = default;

void TPopUp::setup() {
    gui = loadGui(contentpath::kPopUpGui);
    _font = loadFontChecked(contentpath::kDisplayFont, 14, platform::FONT_SMOOTH);
    if (gui)
        if (TButton* yes = gui->find<TButton>("yes")) yesX = yes->dim.x;
}

void TPopUp::prepare(const std::string& text, TEkran* screen, int withNo) {
    txt = text;
    ekran = screen;
    if (gui) {
        gui->setItemState("no", withNo == 1 ? 1 : 0, withNo == 1 ? 1 : 0);
        if (TText* t1 = gui->find<TText>("t1")) t1->_txt = text;
        // A message has its one button in the middle of the window; a
        // question keeps "yes" where the GUI file puts it, beside "no".
        TButton* yes = gui->find<TButton>("yes");
        TWindow* main = gui->find<TWindow>("main");
        if (yes) yes->dim.x = (withNo != 1 && main) ? main->dim.x + main->dim.w / 2.0f : yesX;
    }
    oblicz();
    platform::flushMouse();
    platform::flushKeys();
    if (mouse) mouse->clear();
}

void TPopUp::oblicz() {
    platform::setScale(1.0f, 1.0f);
    if (!gui) return;
    TText* t1 = gui->find<TText>("t1");
    const int h = t1 ? t1->countH() : 0;
    if (TWindow* main = gui->find<TWindow>("main")) {
        main->dim.h = static_cast<float>(h + kWindowExtra);
        main->dim.update();
        main->obliczSkale();
    }
    for (const char* id : {"yes", "no"}) {
        if (TButton* b = gui->find<TButton>(id)) {
            b->dim.y = static_cast<float>(h + kButtonsBelow);
            b->countDims();
        }
    }
}

int TPopUp::mainLoop(const std::string& text, TEkran* screen, int withNo) {
    prepare(text, screen, withNo);
    // No common tick here: no pause picture, quit keys or sound update while
    // the pop-up is open.
    int answer = -1;
    const RunningScope scope(this);
    // The automatic player reads a message and confirms it.
    TAutoHand* hand = withNo == 0 ? autoHand() : nullptr;
    if (hand) {
        hand->reset();
        hand->key(platform::KEY_ENTER, 40);
    }
    while (answer < 0) {
        if (hand) hand->step();
        platform::cls();
        tickFrameTimer();
        if (mouse) mouse->update();
        update();
        if (!platform::framesWithoutWindow()) {
            draw();
            if (mouse) mouse->draw();
        }
        platform::flip();
        answer = answerThisFrame();
    }
    if (hand) hand->reset();
    platform::flushMouse();
    platform::flushKeys();
    return answer;
}

int TPopUp::answerThisFrame() {
    // Each button is asked once: the container clicks every time it answers.
    const bool yes = gui && gui->clickedItem("yes");
    const bool no = gui && gui->clickedItem("no");
    const bool enter = platform::keyHit(platform::KEY_ENTER) > 0;
    const bool escape = platform::keyHit(platform::KEY_ESCAPE) > 0;
    if (yes || enter) return 1;
    if (no || escape) return 0;
    return -1;
}

void TPopUp::update() {
    if (gui) gui->update();
}

void TPopUp::draw() {
    drawDialogBackdrop(ekran, 1.0f);
    if (gui) gui->draw();
}

int popUpQuestion(const std::string& text, TEkran* screen) {
    if (!popUp) return 0;
    return popUp->mainLoop(text, screen, 1);
}

int popUpMessage(const std::string& text, TEkran* screen) {
    if (!popUp) return 0;
    return popUp->mainLoop(text, screen, 0);
}

void showPlayerNotices(TEkran* screen) {
    // A pop-up opened by a notice never opens another inside it.
    static bool showing = false;
    if (showing) return;
    showing = true;
    for (std::string text = takePlayerNotice(); !text.empty(); text = takePlayerNotice()) {
        platform::printLine("NOTICE : " + text);
        if (!platform::framesWithoutWindow()) popUpMessage(text, screen);
    }
    showing = false;
}
