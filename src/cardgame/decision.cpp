// The decision screen: the question over the frozen game when the table is
// stuck, and the test of whether a shuffle could make a pair at all.
#include "cardgame/decision.h"

#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/texts.h"
#include "cardgame/level.h"
#include "gui/button.h"
#include "gui/gui.h"
#include "gui/text_draw.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/render.h"
#include "profiles/profile.h"

namespace {

constexpr float kPanelX = 512.0f, kPanelY = 384.0f;
constexpr int kQuestionX = 330, kQuestionY = 270, kQuestionWidth = 400;
constexpr int kQuestionSize = 18;

// A greyed button: the assist is spent, it cannot be clicked.
const TRGB kSpentColour = newRGB(150, 164, 190);

// The assists left as the buttons count them: never below 0.
int shufflesLeft(const TProfile* p) { return p ? std::max(0, p->CReshuffle) : 0; }
int retriesLeft(const TProfile* p) { return p ? std::max(0, p->CRetry) : 0; }

// The colour a button was given by the GUI file (white when it is missing).
TRGB buttonColour(TGui* gui, const std::string& id) {
    const TButton* b = gui ? gui->find<TButton>(id) : nullptr;
    return b ? b->rgb : newRGB(255, 255, 255);
}

}  // namespace

TDecision::TDecision() { id = "DECISION"; }

// --- set-up and drawing --------------------------------------------------------------------

void TDecision::setup() {
    const TTxtFile t = loadTxtFile(contentpath::kDecisionTexts);
    txtInfo = txtLine(t, 1);  // line 2 is not used
    txtShuffle1 = txtLine(t, 3);
    txtShuffle2 = txtLine(t, 4);
    txtRetry1 = txtLine(t, 5);
    txtRetry2 = txtLine(t, 6);
    panel = loadImageCentred(contentpath::kDecisionPanel);
    Gui = loadGui(contentpath::kDecisionGui);
    shuffleColour = buttonColour(Gui.get(), "shuffle");
    retryColour = buttonColour(Gui.get(), "retry");
    font = loadFontChecked(contentpath::kDecisionFont, kQuestionSize, platform::FONT_SMOOTH);
    if (!font) showError(std::string("Nie moge znalezc czcionki : ") + contentpath::kDecisionFont);
}

void TDecision::update() {
    standardUpdate();
    _updateAlpha();
    _updateGui();
}

void TDecision::draw() {
    _drawBack();
    _drawGui();
    _drawDebug();
    _drawMouse();  // the pointer stays above the panel
}

void TDecision::_drawBack() {
    // The game stands still behind the question: its picture is kept.
    if (mainGame) mainGame->drawStill();
    platform::resetDrawState();  // white, alpha blending, scale 1, rotation 0
    platform::setAlpha(alpha);
    platform::drawImage(panel, kPanelX, kPanelY);
    drawWrappedText(txtInfo, kQuestionX, kQuestionY, static_cast<float>(kQuestionWidth), "CENTER", 0.0f, font, 1);
}

void TDecision::_drawDebug() {
    if (!mainGame) return;
    mainGame->_drawDEBUG();
    if (platform::keyDown(platform::KEY_M) && !TMainGame::cheatsOn() && mainGame->level) {
        platform::resetDrawState();
        mainGame->level->drawCards();
    }
}

// --- would a shuffle help --------------------------------------------------------------------

CardPairRef TDecision::getPaire(CardDataList& list, const CardDataRef& cd) const {
    if (!cd) return nullptr;
    auto other = std::find_if(list.begin(), list.end(),
                              [&cd](const CardDataRef& o) { return o && o != cd && o->nazwa == cd->nazwa; });
    if (other == list.end()) return nullptr;
    auto pair = std::make_shared<TCardPair>();
    pair->cardData1 = cd;
    pair->cardData2 = *other;
    list.erase(other);
    auto self = std::find(list.begin(), list.end(), cd);
    if (self != list.end()) list.erase(self);
    return pair;
}

std::vector<CardPairRef> TDecision::getPairesList(CardDataList list) const {
    std::vector<CardPairRef> pairs;
    // An identity that pairs leaves the list together with its partner (which
    // lies further on), so the next identity to look at takes its index.
    size_t i = 0;
    while (i < list.size()) {
        if (CardPairRef p = getPaire(list, list[i])) pairs.push_back(p);
        else ++i;
    }
    return pairs;
}

int TDecision::shuffleBezSensu() const {
    CardDataList identities;
    if (mainGame && mainGame->level) {
        for (const CardRef& c : mainGame->level->cards) identities.push_back(c->cd);
        for (const CardDataRef& cd : mainGame->level->deck) identities.push_back(cd);
    }
    if (const TProfile* p = currentProfile())
        for (const CardRef& c : p->specCards) identities.push_back(c->cd);
    return getPairesList(std::move(identities)).empty() ? 1 : 0;
}

// --- the question ------------------------------------------------------------------------------

void TDecision::offerAssist(const std::string& id, const std::string& text, int count, const TRGB& colour) {
    TButton* b = Gui ? Gui->find<TButton>(id) : nullptr;
    if (!b) return;
    b->clear();
    b->_buttonScale = b->_dButtonScale = 1.0f;
    b->_holded = 0;
    b->_txt = text;
    // The click box follows the new text.
    if (b->_typ == TEXT_SPEC_BUTTON1) b->countDims2();
    else b->countDims();
    const bool offered = count > 0;
    b->setState(1, offered ? 1 : 0);
    b->rgb = offered ? colour : kSpentColour;
}

void TDecision::prepare() {
    alpha = 0.0f;
    dAlpha = 1.0f;
    _exit = 0;
    wynik = "END";
    if (Gui) Gui->_clicked.clear();
    const TProfile* p = currentProfile();
    const int shuffles = shufflesLeft(p), retries = retriesLeft(p);
    offerAssist("shuffle", txtShuffle1 + std::to_string(shuffles) + txtShuffle2, shuffles, shuffleColour);
    offerAssist("retry", txtRetry1 + std::to_string(retries) + txtRetry2, retries, retryColour);
    if (shuffleBezSensu() == 1 && Gui) Gui->setItemState("shuffle", 0, 0);
    TButton* end = Gui ? Gui->find<TButton>("end") : nullptr;
    if (end) {
        end->clear();
        end->_buttonScale = end->_dButtonScale = 1.0f;
    } else {
        // Without its only sure way out the question could never be answered:
        // it ends the layout at once (the missing button is reported).
        goEnd();
    }
}

std::string TDecision::mainLoop() {
    prepare();
    if (mainGame) mainGame->releaseStill();
    runFrames([this] { _controlGUI(); }, [this] { return alphaOutComplete(); });
    if (mainGame) mainGame->releaseStill();
    return wynik;
}

void TDecision::_controlGUI() {
    if (!Gui || dAlpha == 0.0f) return;
    if (Gui->clickedItem("end")) goEnd();
    if (Gui->clickedItem("shuffle")) goShuffle();
    if (Gui->clickedItem("retry")) goRETRY();
}

void TDecision::goEnd() {
    wynik = "END";
    dAlpha = 0.0f;
}

void TDecision::goShuffle() {
    wynik = "SHUFFLE";
    dAlpha = 0.0f;
}

void TDecision::goRETRY() {
    wynik = "RETRY";
    dAlpha = 0.0f;
}
