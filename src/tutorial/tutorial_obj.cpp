/*
 * Loads the shared tip pictures and fonts, reads every tip from the tutorial data file into
 * allTips, and keeps a separate working copy of each in pendingTips. The four screens call
 * updateTutorial and drawTutorial each frame; these store the screen in ekr and, while no tip is
 * showing, start the first pending tip for that screen whose conditions hold. Starting a tip moves
 * it from pendingTips into actTip, and the tip clears actTip itself once it has faded out. Only
 * resetTips fills pendingTips, so setup or readTips must run before any tip can start.
 */
#include "tutorial/tutorial_obj.h"

#include <algorithm>

#include "app/content_paths.h"
#include "app/numbers.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "app/texts.h"
#include "datafile/rcm_file.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profiles/profile.h"

// Shared by every tip's drawing; setup sets them only when the tutorial data file exists.
platform::FontRef tipTitleFont;
platform::ImageRef arrowImage;
std::string tipClickText;

namespace {

// readTips reads at most this many tips: a larger tutorial::i is clamped to it, and a negative one
// reads none.
constexpr int kMostTips = 200;
constexpr int kMostLines = 64;  // conditions, actions or erase conditions of one tip
// Body sizes by index: a "::font" of SMALL picks 16, BIG picks 24, and any other value picks 20.
constexpr int kBodySizes[3] = {16, 20, 24};

// The strings key + "1" .. key + n of a tip (n read from countKey, capped).
std::vector<std::string> numberedLines(const TRCMFile& f, const std::string& prefix, const char* countKey,
                                       const char* key) {
    // Example: prefix "tutorial::tut3" with "::conds" at 2 reads "tutorial::tut3::condition1" and
    // "tutorial::tut3::condition2"; a count of 100 reads only 64.
    const int n = std::clamp(floatToInt(f.getFloat(prefix + countKey)), 0, kMostLines);
    std::vector<std::string> lines;
    for (int j = 1; j <= n; ++j) lines.push_back(f.getString(prefix + key + std::to_string(j)));
    return lines;
}

}  // namespace

void TTutorialObj::setup() {
    // A game folder without the tips (an editor's or a tool's) has none.
    if (platform::pathKind(contentpath::kTutorialData) != platform::PathKind::FILE) {
        // With allTips empty, resetTips leaves nothing pending, so update never starts a tip.
        allTips.clear();
        resetTips();
        return;
    }
    back[0] = loadImageCentred(contentpath::kTipPanelSmall);
    back[1] = loadImageCentred(contentpath::kTipPanelNormal);
    for (int i = 0; i < 3; ++i) font[i] = loadFontChecked(contentpath::kDisplayFont, kBodySizes[i]);
    tipTitleFont = loadFontChecked(contentpath::kDisplayFont, 24);
    arrowImage = loadImageCentred(contentpath::kTipArrow);
    tipClickText = txtLine(loadTxtFile(contentpath::kTutorialTexts), 6);
    readTips(contentpath::kTutorialData);
}

void TTutorialObj::readTips(const std::string& dataPath) {
    allTips.clear();
    std::unique_ptr<TRCMFile> f = loadRCMFile(dataPath);
    // Title and body are stored in the tip file as line numbers into this text file.
    const TTxtFile texts = loadTxtFile(f->getString("tutorial::txtFile"));
    const int count = std::clamp(floatToInt(f->getFloat("tutorial::i")), 0, kMostTips);
    for (int i = 1; i <= count; ++i) {
        const std::string prefix = "tutorial::tut" + std::to_string(i);
        auto tip = std::make_shared<TTutorialTip>();
        // Standards, picture, panel, font, place, then the three lists.
        tip->id = upperCase(f->getString(prefix + "::id"));
        tip->title = txtLine(texts, floatToInt(f->getFloat(prefix + "::title")));
        tip->txt = txtLine(texts, floatToInt(f->getFloat(prefix + "::txt")));
        tip->screen = upperCase(f->getString(prefix + "::screen"));
        const std::string picture = f->getString(prefix + "::img");
        if (!picture.empty()) tip->img = loadImageCentred(picture);
        // Any panel value other than NORMAL, including an empty one, gets the small panel.
        tip->back = upperCase(f->getString(prefix + "::back")) == "NORMAL" ? back[1] : back[0];
        const std::string size = upperCase(f->getString(prefix + "::font"));
        tip->font = font[size == "SMALL" ? 0 : size == "BIG" ? 2 : 1];
        // Example: "position 200 150" upper-cases to POSITION and centres the panel at (200, 150);
        // any other first word uses (400, 300), and missing numbers read as 0.
        const TipWords pos = splitString(upperCase(f->getString(prefix + "::pos")), " ", "", "");
        tip->dim = tipWord(pos, 0) == "POSITION"
                       ? newDimAt(static_cast<float>(tipNumber(pos, 1)), static_cast<float>(tipNumber(pos, 2)))
                       : newDimAt(400.0f, 300.0f);
        tip->conditions = TTutorialTip::compileConditions(numberedLines(*f, prefix, "::conds", "::condition"));
        tip->actions = TTutorialTip::compileActions(numberedLines(*f, prefix, "::actions", "::action"));
        tip->eraseConds =
            TTutorialTip::compileEraseConditions(numberedLines(*f, prefix, "::eraseConds", "::eraseCondition"));
        // Must come after the panel, font and text are set, because the layout measures them.
        tip->countDims();
        allTips.push_back(tip);
    }
    resetTips();
}

void TTutorialObj::resetTips() {
    // Each tip anew from what was read: a tip that ran has used up its
    // actions and gathered arrows.
    pendingTips.clear();
    // Each pending tip is its own object, so a tip that runs never changes the tip kept in
    // allTips.
    for (const TipRef& read : allTips) pendingTips.push_back(std::make_shared<TTutorialTip>(*read));
    actTip = nullptr;
}

bool TTutorialObj::takeSeenTip(const std::string& tipId) {
    const std::string wanted = upperCase(tipId);
    // Ids were upper-cased when read, so matching ignores case. Only the first match is removed,
    // and the tip stays in allTips for the next reset.
    auto it = std::find_if(pendingTips.begin(), pendingTips.end(), [&](const TipRef& t) { return t->id == wanted; });
    if (it == pendingTips.end()) return false;
    pendingTips.erase(it);
    return true;
}

void TTutorialObj::update() {
    if (actTip) {
        const TipRef tip = actTip;  // it may end, and leave, during its frame
        // The local copy keeps the tip alive while it runs, because _updateAlpha can set actTip to
        // null partway through this call.
        tip->update(ekr);
        return;
    }
    if (!ekr) return;
    for (const TipRef& tip : pendingTips) {
        // The screen id is tested first, so conditions are only evaluated for tips of the screen
        // on show. The scan follows file order, so an earlier tip wins.
        if (tip->screen != ekr->id || !tip->check(ekr)) continue;
        startTutorial(tip);
        return;
    }
}

void TTutorialObj::draw() {
    if (actTip) actTip->draw(ekr);
}

void TTutorialObj::startTutorial(const TipRef& tip) {
    if (!tip) return;
    // The click that may have brought the situation about does not close
    // the tip at once.
    platform::flushMouse();
    // tip may refer to an element of pendingTips, which the erase below would invalidate, so it is
    // copied first.
    const TipRef keep = tip;
    // Removes every pending entry that holds this pointer, so the tip cannot start again before
    // resetTips runs.
    pendingTips.erase(std::remove(pendingTips.begin(), pendingTips.end(), keep), pendingTips.end());
    if (TProfile* profile = currentProfile()) profile->lekcjeTutoriala.push_back(keep->id);
    platform::printLine("TIP : " + keep->id);
    actTip = keep;
    // The panel starts invisible with a target of 0, and it appears only once a SHOW-ME action
    // raises the target.
    keep->reset();
}

void TTutorialObj::startTutorial(const std::string& tipId) {
    if (tipId.empty()) return;
    startTutorial(getTipById(tipId));
}

TipRef TTutorialObj::getTipById(const std::string& tipId) const {
    const std::string wanted = upperCase(tipId);
    for (const TipRef& tip : pendingTips)
        if (tip->id == wanted) return tip;
    return nullptr;
}

// Returns 0 while a pending tip has the id and 1 otherwise; the TIP-EXECUTED condition tests for
// 1.
int TTutorialObj::bylTutorial(const std::string& tipId) const { return getTipById(tipId) ? 0 : 1; }

void TTutorialObj::hideAll() {
    // This only starts the fade-out; actTip stays set until the tip has fully faded.
    if (actTip) actTip->hide();
}

namespace {

bool tipsOn() {
    const TProfile* profile = currentProfile();
    return tutorialObj && profile && profile->tutorialOn;
}

}  // namespace

void updateTutorial(TEkran* screen) {
    if (!tipsOn()) return;
    // ekr is set anew on each call, so the tip runs on whichever screen called last.
    tutorialObj->ekr = screen;
    tutorialObj->update();
}

void drawTutorial(TEkran* screen) {
    if (!tipsOn()) return;
    tutorialObj->ekr = screen;
    tutorialObj->draw();
}

TipRef tipOnScreen() {
    // A tip that is closing is not returned, even though it is still drawn while it fades.
    if (!tipsOn() || !tutorialObj->actTip || tutorialObj->actTip->erase) return nullptr;
    return tutorialObj->actTip;
}
