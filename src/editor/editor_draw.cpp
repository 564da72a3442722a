// Drawing the editor, back to front: the table's background and darkening,
// the layout, the line markers and the card under the pointer, the deck and
// its spots, the info texts on the panel, the card game's panels faintly (so
// a layout is laid out round them), the buttons, the page of keys, the fade.
#include <algorithm>

#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "editor/editor.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "platform/render.h"
#include "platform/system.h"

namespace {

constexpr float kPanelX = 112.0f, kPanelY = 700.0f;

// Text with a dark edge, readable on any background.
void outlinedText(const platform::FontRef& font, const std::string& text, float x, float y) {
    platform::setFont(font);
    platform::setColor(4, 8, 22);
    for (int dx = -1; dx <= 1; ++dx)
        for (int dy = -1; dy <= 1; ++dy)
            if (dx || dy) platform::drawText(text, x + static_cast<float>(dx), y + static_cast<float>(dy));
    platform::setColor(244, 246, 250);
    platform::drawText(text, x, y);
    platform::setColor(255, 255, 255);
}

}  // namespace

void TEditor::draw() {
    _drawBack();
    _drawMask();
    _drawLevel();
    _drawDeckPanel();
    _drawOver();
    _drawGamePanels();
    _drawInfo();
    platform::resetDrawState();
    _drawGui();
    _drawKeys();
    _drawFade();
    _drawMouse();
}

void TEditor::_drawBack() {
    if (level) level->drawBack();
}

void TEditor::_drawMask() {
    platform::resetDrawState();
    platform::setColor(0, 0, 0);
    platform::setAlpha(0.6f);
    platform::drawImage(mask, 0.0f, 0.0f);
    platform::resetDrawState();
}

void TEditor::_drawLevel() {
    if (!level) return;
    level->drawCards();
    level->drawRezerwa();
    platform::resetDrawState();
}

void TEditor::_drawOver() {
    platform::resetDrawState();
    if (pointSet && edited && !holded) {
        const TDim& m = point[3];
        platform::drawImage(guiImg[0], m.x, m.y);
        platform::drawImage(guiImg[1], m.x - 50.0f, m.y);
        platform::drawImage(guiImg[2], m.x + 50.0f, m.y);
    }
    // The next card where a click puts it, turned as it will lie.
    if (!GuiOver() && !holded && !keysShown && mouse) {
        platform::setAlpha(0.45f);
        platform::setRotation(mouseRot);
        platform::drawImage(cardReverseImage(0), static_cast<float>(cardPositionX(mouse->x)),
                            static_cast<float>(cardPositionY(mouse->y)));
        platform::resetDrawState();
    }
}

void TEditor::_drawDeckPanel() {
    if (!level) return;
    platform::resetDrawState();
    platform::setAlpha(deckOver || deckHolded ? 1.0f : 0.8f);
    platform::drawImage(deckPanel, static_cast<float>(level->deckX), static_cast<float>(level->deckY));
    for (const TDim& s : level->spot) platform::drawImage(deckPanel, s.x, s.y);
    platform::resetDrawState();
}

void TEditor::_drawGamePanels() {
    if (mainGame) mainGame->_drawOnEditor();
    platform::resetDrawState();
}

void TEditor::_drawInfo() {
    if (!level) return;
    platform::resetDrawState();
    const int x = mouse ? mouse->x : 0, y = mouse ? mouse->y : 0;
    outlinedText(infoFont,
                 "CARDS : " + std::to_string(level->cards.size()) + "  DECK : " + std::to_string(level->deck.size()) +
                     "  SPOTS : " + std::to_string(level->spots) + "  GRID : " + (toGrid ? "ON" : "OFF"),
                 10.0f, 10.0f);
    // The pointer's place and its distance from the right and bottom edges,
    // right-aligned so the counts on the left never run into it.
    const std::string where = "MOUSE XY: " + std::to_string(x) + ", " + std::to_string(y) +
                              "  ODLEGLOSC KRAWEDZ EKRANU : " + std::to_string(1024 - x) + ", " +
                              std::to_string(768 - y);
    outlinedText(infoFont, where, 1014.0f - static_cast<float>(platform::fontWidth(infoFont, where)), 10.0f);
    if (!fileUrl.empty()) outlinedText(infoFont, "URL : " + fileUrl, 10.0f, 34.0f);
    platform::drawImage(panel, kPanelX, kPanelY);
    const bool fresh = !message.empty() && platform::millisecs() < messageTime;
    outlinedText(infoFont, fresh ? message : texts.keysHint, kPanelX + 440.0f, kPanelY + 24.0f);
    platform::resetDrawState();
}

void TEditor::_drawKeys() {
    if (!keysShown) return;
    platform::resetDrawState();
    platform::setColor(4, 8, 22);
    platform::setAlpha(0.82f);
    // As wide as the longest line, centred.
    float w = static_cast<float>(platform::fontWidth(keysFont, texts.keysTitle));
    for (const std::string& line : texts.keysLines)
        w = std::max(w, static_cast<float>(platform::fontWidth(infoFont, line)));
    w = std::min(w + 60.0f, 1004.0f);
    const float left = 512.0f - w / 2.0f, top = 90.0f;
    const float h = 80.0f + 28.0f * static_cast<float>(texts.keysLines.size());
    platform::drawRect(left, top, w, h);
    platform::resetDrawState();
    platform::setColor(214, 170, 60);
    platform::drawRect(left, top, w, 2.0f);
    platform::drawRect(left, top + h - 2.0f, w, 2.0f);
    platform::resetDrawState();
    outlinedText(keysFont, texts.keysTitle,
                 512.0f - static_cast<float>(platform::fontWidth(keysFont, texts.keysTitle)) / 2.0f, top + 16.0f);
    float y = top + 58.0f;
    for (const std::string& line : texts.keysLines) {
        outlinedText(infoFont, line, left + 30.0f, y);
        y += 28.0f;
    }
}
