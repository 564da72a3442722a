// The editor's layouts on disk and in play: a new layout, opening and
// saving level files through the file chooser, and trying the layout in the
// real card game.
#include "app/paths.h"
#include "app/singletons.h"
#include "cardgame/level.h"
#include "cardgame/main_game.h"
#include "cardgame/trial_match.h"
#include "datafile/rcm_file.h"
#include "editor/editor.h"
#include "editor/file_chooser.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/system.h"
#include "profiles/profile_manager.h"
#include "tournament/team.h"

namespace {

const char* const kChooserTitle = "Open level file";

std::string nameOf(const std::string& path) {
    const size_t slash = path.find_last_of('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

void TEditor::newLevel() {
    level = newEditorLevel();
    level->deck = getDeckCardDataList();
    // Where the shipped layouts keep it, clear of the editor's panel.
    level->deckX = 170;
    level->deckY = 560;
    level->countSpots();
    fileUrl.clear();
    edited = over = overCard = rezerwaOver = rezerwaHolded = nullptr;
    deckHolded = deckOver = 0;
    clearMarkers();
}

std::string TEditor::writeLevel(const std::string& path) {
    if (!level) return "no layout";
    return level->save(path) == 0 ? "" : "it could not be written";
}

std::string TEditor::readLevel(const std::string& path) {
    if (platform::pathKind(path) != platform::PathKind::FILE) return "no such file";
    std::string bytes;
    if (!platform::readBinaryFile(path, bytes)) return "it could not be read";
    LevelRef read = loadLevelText(bytes, path);
    if (read->cards.empty() && read->deck.empty() && read->listaRezerwowych.empty()) return "it holds no layout";
    level = read;
    // The editor shows every card with the first back, as it places them.
    for (const CardRef& c : level->cards) c->revers = cardReverseImage(0);
    level->checkCards(1);
    if (level->backGround) level->backGround->check();
    fileUrl = path;
    edited = over = overCard = rezerwaOver = rezerwaHolded = nullptr;
    clearMarkers();
    return "";
}

void TEditor::loadLvl() {
    const std::string path = chooseLevelFile(kChooserTitle, platform::currentFolder() + "/data/levels/", false);
    platform::flushKeys();
    platform::flushMouse();
    if (path.empty()) return;
    const std::string why = readLevel(path);
    showMessage(why.empty() ? texts.opened + nameOf(path) : texts.notOpened + nameOf(path) + ": " + why);
}

void TEditor::saveLevel() {
    const std::string path = chooseLevelFile(kChooserTitle, platform::currentFolder() + "/data/levels/", true);
    platform::flushKeys();
    platform::flushMouse();
    if (path.empty()) return;
    const std::string why = writeLevel(path);
    if (why.empty()) fileUrl = path;
    showMessage(why.empty() ? texts.saved + nameOf(path) : texts.notSaved + nameOf(path) + ": " + why);
}

void TEditor::testLevel() {
    if (!level || !mainGame || !profileManager) return;
    // The layout goes to the game as a level file reads: written and read
    // back (in memory: an installed game's folder cannot be written).
    std::unique_ptr<TRCMFile> f = newRCMFile();
    level->writeTo(*f);
    LevelRef trialLevel = loadLevelText(f->saveText(), "test-level.lvl");
    if (trialLevel->cards.empty()) {
        showMessage(texts.nothingToTest);
        return;
    }
    const ProfileRef player = profileManager->profile;
    startTrialOf(trialLevel, player.get(), findTeamById(1), findTeamById(2));
    mainGame->mainLoop(1);
    // The player's own profile, untouched, is current again.
    profileManager->profile = player;
    platform::flushKeys();
    platform::flushMouse();
    fade = 1.0f;
    dFade = 0.0f;
}
