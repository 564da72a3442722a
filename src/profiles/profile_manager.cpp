/*
 * Keeps the saved list of profiles and the current profile, writes them as one ordered batch of
 * file jobs (at once or through the background writer), and reads them back, rebuilding the list
 * from the profile folders when it comes up empty. The dialog works on copies: _prepareProfiles
 * fills _profilesList, _savedAs and _cupsWon from the saved list. Each frame update and draw read
 * those working entries and the clicked, over and _profile pointers. The buttons change only those
 * copies until goOK calls commitDialog, which writes, moves and sets aside folders and then saves
 * the list.
 */
#include "profiles/profile_manager.h"

#include <algorithm>

#include "app/common_tick.h"
#include "app/content_paths.h"
#include "app/numbers.h"
#include "app/paths.h"
#include "app/reports.h"
#include "app/singletons.h"
#include "app/strings.h"
#include "app/texts.h"
#include "datafile/rcm_file.h"
#include "gui/gui.h"
#include "gui/mouse.h"
#include "gui/text_draw.h"
#include "menus/main_menu.h"
#include "menus/pop_up.h"
#include "platform/background_writer.h"
#include "platform/files.h"
#include "platform/input.h"
#include "platform/render.h"
#include "platform/system.h"
#include "profiles/enter_text.h"
#include "profiles/save_failures.h"

namespace {

// A list file naming more entries than this is damaged; the rest is skipped.
constexpr int kMostListed = 100;
// Row k of the visible list starts at y = 285 + 39·k (row 2 at 363), and its hit box is 350 by 24
// from x 220, so neighbouring rows never overlap.
constexpr int kRowX = 220, kRowY = 285, kRowStep = 39, kRowW = 350, kRowH = 24;
constexpr int kRowTextX = 480;
// The cups won end 10 pixels short of the right end of the row's slot (x 318
// to 642 in the panel picture), at least 10 pixels clear of the name.
constexpr int kSlotLeft = 318, kCupsRight = 632, kCupsGap = 10, kCupsFontSize = 18;
const TRGB kCupsInk{246, 196, 62};  // the panel's gold
// A name is written within its row's slot on the panel (324 wide, centred on
// kRowTextX); a longer one of wide letters is drawn smaller.
constexpr float kRowTextRoom = 300.0f;

// The dialog renames these copies, so the saved entry keeps its name and url until commitDialog
// replaces the list.
ProfileDataRef copyOf(const TProfileData& e) { return newProfileData(e.name, e.getMyID()); }

// A working-list entry for a name; its folder is made only when the player
// confirms.
ProfileDataRef workingEntry(const std::string& name) {
    auto e = std::make_shared<TProfileData>();
    e->name = name;
    e->url = profileFolder(profileId(name)) + "profile.dat";
    return e;
}

std::string folderPath(const std::string& id) {
    std::string f = profileFolder(id);
    // Drops one trailing '/' so pathKind, setAside and createFolder are given the folder itself
    // rather than a path ending in a separator.
    if (!f.empty() && f.back() == '/') f.pop_back();
    return f;
}

void setFolderAside(const std::string& id, const std::string& why) {
    // Only an existing folder is set aside; a missing path or a plain file returns quietly.
    if (platform::pathKind(folderPath(id)) != platform::PathKind::FOLDER) return;
    const std::string aside = platform::setAside(folderPath(id), why);
    // An empty result from setAside means the folder is still in place; the player sees an error.
    if (aside.empty()) showError("Couldn't set the profile folder " + folderPath(id) + " aside");
    else platform::printLine("PROFILE FOLDER SET ASIDE : " + aside);
}

// Clears the key buffer, the mouse buffer and the mouse object's state, so a press made in the
// dialog is not read by the screen that follows.
void flushInput() {
    platform::flushKeys();
    platform::flushMouse();
    if (mouse) mouse->clear();
}

void greetProfile() {
    if (mainMenu) mainMenu->_prepareProfileManagerButton();
}

}  // namespace

// For example, 0 or below gives "", 1 gives oneCup, and 3 gives "3" followed by cupsAfterNumber.
std::string cupsWonText(int cups, const std::string& oneCup, const std::string& cupsAfterNumber) {
    if (cups <= 0) return "";
    if (cups == 1) return oneCup;
    return std::to_string(cups) + cupsAfterNumber;
}

// Tests run in order, so picked outranks the mouse: picked and clicked gives dark yellow, while
// clicked and under the mouse but not picked gives red.
RowColour profileRowColour(bool picked, bool overRow, bool clickedRow) {
    if (picked && clickedRow) return {200, 200, 0};
    if (picked) return {255, 255, 0};
    if (overRow && clickedRow) return {255, 0, 0};
    if (overRow) return {200, 200, 200};
    if (clickedRow) return {0, 255, 0};
    return {255, 255, 255};
}

std::vector<platform::FileJob> movedProfileJobs(const std::string& fromId, const std::string& newName) {
    const std::string from = profileFolder(fromId);
    std::string bytes;
    // An unreadable profile.dat gives no jobs, so commitDialog writes nothing for that profile.
    if (!platform::readBinaryFile(from + "profile.dat", bytes)) return {};
    TRCMFile f;
    f.loadFromBytes(bytes);
    f.setString("profile::name", newName);
    const std::string to = profileFolder(profileId(newName));
    std::vector<platform::FileJob> jobs;
    std::string layout;
    // The layout file is copied only when the old folder has one; the rewritten profile.dat
    // follows it.
    if (platform::readBinaryFile(from + "questlevel.lvl", layout))
        jobs.push_back({to + "questlevel.lvl", layout, false});
    jobs.push_back({to + "profile.dat", platform::encodeText(f.saveText()), false});
    return jobs;
}

bool freshProfileFolder(const std::string& id) {
    if (!platform::folderEntries(folderPath(id)).empty()) setFolderAside(id, "replaced");
    // Reached after the old contents were set aside, or when the folder was already empty; an
    // empty folder is reused as it is.
    if (platform::pathKind(folderPath(id)) == platform::PathKind::FOLDER) return true;
    if (platform::createFolder(folderPath(id))) return true;
    showError("Couldn't create the profile folder " + folderPath(id));
    return false;
}

// --- the list file ---------------------------------------------------------------------------

void TProfileManager::setup() {
    img = loadImageChecked(contentpath::kProfileManagerPanel);
    Gui = loadGui(contentpath::kProfileManagerGui);
    ProfileFont = loadFontChecked(contentpath::kProfileManagerFont, 24, platform::FONT_SMOOTH);
    cupsFont = loadFontChecked(contentpath::kProfileManagerFont, kCupsFontSize, platform::FONT_SMOOTH);
    const TTxtFile texts = loadTxtFile(contentpath::kProfileManagerTexts);
    txtOneCup = txtLine(texts, 7);
    txtCups = txtLine(texts, 8);
}

std::vector<platform::FileJob> TProfileManager::saveJobs() {
    auto f = newRCMFile();
    // The list holds the count, the current id ("NULL" when none), then each entry's name at index
    // 0 and id at index 1, numbered from 1.
    f->setFloat("Profiles::i", static_cast<float>(profiles.size()));
    f->setString("Profiles::ActProfile", profile ? profile->getMyID() : "NULL");
    int n = 1;
    for (const ProfileDataRef& e : profiles) {
        f->setString("Profiles::Profile" + std::to_string(n), e->name, 0);
        f->setString("Profiles::Profile" + std::to_string(n), e->getMyID(), 1);
        ++n;
    }
    // The list file comes first; the current profile's files are added only when it has a url.
    std::vector<platform::FileJob> jobs{{profilesListFile, platform::encodeText(f->saveText()), false}};
    if (profile && !profile->url.empty()) {
        std::vector<platform::FileJob> mine = profile->saveJobs();
        jobs.insert(jobs.end(), mine.begin(), mine.end());
    }
    return jobs;
}

static void reportFailedBackgroundSave() {
    // Takes the failure left by an earlier background write, if there is one, and reports it.
    const std::string failure = platform::takeBackgroundWriteFailure();
    if (!failure.empty()) noteSaveFailed(failure);
}

bool TProfileManager::save() {
    // A developer's trial match never touches the player's files.
    if (profile && !profile->keptOnDisk()) return true;
    const bool saved = writeSavedFiles(saveJobs());
    reportFailedBackgroundSave();
    return saved;
}

void TProfileManager::saveInBackground() {
    if (profile && !profile->keptOnDisk()) return;
    // This write's own result is known only later, so the failure reported here belongs to an
    // earlier background save.
    reportFailedBackgroundSave();
    platform::writeInBackground(saveJobs());
}

void TProfileManager::loadProfiles() {
    profiles.clear();
    profile = nullptr;
    // A missing list file is not damaged; only one that exists but lacks a key is set aside.
    const bool listed = platform::pathKind(profilesListFile) != platform::PathKind::NONE;
    auto f = loadRCMFile(profilesListFile);
    // Every list this game writes has both keys; without them the file is
    // damaged (empty, cut short, overwritten): set aside, never overwritten.
    if (listed && (f->getString("Profiles::i").empty() || f->getString("Profiles::ActProfile").empty())) {
        const std::string aside = platform::setAside(profilesListFile, "damaged");
        tellDamagedSave(profilesListFile, aside);
    }
    const std::string act = upperCase(f->getString("Profiles::ActProfile"));
    // The count is clamped to 0..100: -3 reads as 0, and 250 reads as 100 with one report.
    int n = std::max(0, floatToInt(f->getFloat("Profiles::i")));
    if (n > kMostListed) {
        reportOnce("Napotkano problem : the profile list names " + std::to_string(n) + " profiles; " +
                   std::to_string(kMostListed) + " are read");
        n = kMostListed;
    }
    for (int i = 1; i <= n; ++i) {
        const std::string key = "Profiles::profile" + std::to_string(i);
        const std::string name = f->getString(key, 0);
        std::string id = f->getString(key, 1);
        if (name.empty()) {
            reportOnce("Napotkano problem : profile " + std::to_string(i) + " of the list has no name; skipped");
            continue;
        }
        if (!isValidProfileId(id, name)) {
            reportOnce("Napotkano problem : the profile " + name + " had the id \"" + id + "\"; its id is made anew");
            // An invalid id is rebuilt from the name; if that is still invalid, the entry is
            // dropped.
            id = profileId(name);
            if (!isValidProfileId(id, name)) {
                reportOnce("Napotkano problem : the profile name " + name + " is too long; skipped");
                continue;
            }
        }
        profiles.push_back(newProfileData(name, id));
    }
    // A list without profiles beside profile folders that load lost them
    // (damaged, missing, or a save cut short): they are found again.
    if (profiles.empty()) {
        // A damaged or empty list ends up here, and the current profile is then chosen by the
        // rebuild, not by ActProfile.
        rebuildListFromFolders();
        return;
    }
    // "NULL" is what saveJobs writes when there is no current profile.
    if (act == "NULL") return;
    const ProfileDataRef current = getProfileData(act);
    // An active id that is not in the list leaves no current profile.
    if (!current) return;
    profile = loadProfile(*current);
    if (!profile) {
        // The list names it but its file is gone: the player is told, and
        // the profile starts again under its name.
        tellMissingSave(current->url);
        // A blank profile under the same name and url, so the next save writes its file again.
        profile = std::make_shared<TProfile>();
        profile->name = current->name;
        profile->url = current->url;
    }
    profile->setWildCardsPosition();
}

void TProfileManager::rebuildListFromFolders() {
    long long newest = -1;
    ProfileDataRef current;
    for (const std::string& id : platform::folderEntries(profilesFolder)) {
        const std::string url = profileFolder(id) + "profile.dat";
        // Besides the digit-and-dash test, a folder is skipped without a profile.dat, with an
        // invalid id or name, or once 100 entries are taken.
        if (id.find_first_not_of("0123456789-") != std::string::npos) continue;  // set aside, or not ours
        if (platform::pathKind(url) != platform::PathKind::FILE) continue;
        auto f = loadRCMFile(url);
        const std::string name = f->getString("Profile::name");
        if (!isValidProfileId(id, name) || static_cast<int>(profiles.size()) >= kMostListed) continue;
        ProfileDataRef e = newProfileData(name, id);
        profiles.push_back(e);
        const long long when = platform::modifiedTime(url);
        // The strict comparison keeps the first folder found when two have the same time.
        if (when > newest) {
            newest = when;
            current = e;
        }
    }
    if (!profiles.empty()) platform::printLine("PROFILES FOUND AGAIN : " + std::to_string(profiles.size()));
    if (current) makeCurrent(current);
    // Saves even when nothing was found, so a list file with both keys exists for the next load.
    save();
}

ProfileDataRef TProfileManager::getProfileData(const std::string& id) const {
    // Both sides are upper-cased, so the match ignores case; an empty id or one over 200
    // characters finds nothing.
    const std::string wanted = upperCase(id);
    // Only an id this game could have made names a folder.
    if (wanted.empty() || wanted.size() > 200 || wanted.find_first_not_of("0123456789-") != std::string::npos)
        return nullptr;
    for (const ProfileDataRef& e : profiles)
        if (upperCase(e->getMyID()) == wanted) return e;
    return nullptr;
}

std::vector<std::string> TProfileManager::takenNames() const {
    std::vector<std::string> names;
    // The entry being renamed is excluded by pointer, so a profile can keep its own name.
    for (const ProfileDataRef& e : inDialog ? _profilesList : profiles)
        if (e && e != renaming) names.push_back(e->name);
    return names;
}

void TProfileManager::createNewProfile() {
    if (!enterText) return;
    // A result of "//" means the player cancelled; nothing is created.
    const std::string name = enterText->mainloop(mainMenu, popupTextName, "", 1);
    if (name == "//") return;
    // The folder is prepared before the entry is added, so if it fails the list is left as it was.
    if (!freshProfileFolder(profileId(name))) return;
    auto p = std::make_shared<TProfile>();
    p->name = name;
    ProfileDataRef e = newProfileData(name, profileId(name));
    profiles.push_back(e);
    p->url = e->url;
    profile = p;
    save();
    flushInput();
    greetProfile();
}

void TProfileManager::makeCurrent(const ProfileDataRef& entry) {
    // A null entry, or a profile that fails to load, leaves no current profile.
    profile = entry ? loadProfile(*entry) : nullptr;
    if (profile) profile->setWildCardsPosition();
}

// --- the dialog ------------------------------------------------------------------------------

void TProfileManager::getAktProfile() {
    _profile = nullptr;
    if (!profile) return;
    // The picked entry is found by the current profile's id; if nothing matches, _profile stays
    // null.
    for (const ProfileDataRef& e : _profilesList)
        if (e->getMyID() == profile->getMyID()) _profile = e;
}

// Used after the picked entry is deleted: the first remaining entry takes its place, or null when
// the list is empty.
void TProfileManager::findAktProfile() { _profile = _profilesList.empty() ? nullptr : _profilesList.front(); }

void TProfileManager::_prepareProfiles() {
    _profilesList.clear();
    _savedAs.clear();
    _cupsWon.clear();
    for (const ProfileDataRef& e : profiles) {
        ProfileDataRef copy = copyOf(*e);
        _profilesList.push_back(copy);
        _savedAs[copy] = {e->getMyID(), e->name};
        const bool current = profile && profile->getMyID() == e->getMyID();
        // The current profile's count is taken from memory, so cups won since the last save show;
        // the others are read from their files.
        _cupsWon[copy] = current ? profile->cupsWon : savedCupsWon(e->url);
    }
    getAktProfile();
}

void TProfileManager::_prepareSelf() {
    toExit = 0;
    // The panel fades in from alpha 0; setting dAlpha to 0 later starts the fade-out that ends the
    // dialog.
    dAlpha = 1.0f;
    alpha = 0.0f;
    startN = 0;
    clicked = _profile;
    over = nullptr;
    renaming = nullptr;
    // Writes the current state to disk before any dialog change.
    save();
}

void TProfileManager::prepare() {
    _prepareProfiles();
    _prepareSelf();
}

std::string TProfileManager::mainLoop() {
    prepare();
    // While this is set, takenNames checks against the working list rather than the saved one.
    inDialog = true;
    // The controls run every frame; the dialog ends once the fade-out started by OK, CANCEL or
    // Escape has finished.
    runFrames(
        [this] {
            _controlGUI();
            _controlKEYBOARD();
        },
        [this] { return alphaOutComplete(); });
    inDialog = false;
    flushInput();
    return "";
}

void TProfileManager::update() {
    standardUpdate();
    _updateBack();
    _updateProfiles();
    _updateGui();
    _updateAlpha();
}

void TProfileManager::_updateBack() {
    if (mainMenu) mainMenu->_updateFromOtherScreen();
}

void TProfileManager::_updateProfiles() {
    // Recomputed every frame; rows past the end of the working list are not tested.
    over = nullptr;
    for (int k = 0; k < kRowsShown; ++k) {
        const int i = startN + k;
        if (i >= static_cast<int>(_profilesList.size())) break;
        if (mouse && mouse->inRect(kRowX, kRowY + kRowStep * k, kRowW, kRowH))
            over = _profilesList[static_cast<size_t>(i)];
    }
    if (!Gui) return;
    // NEW is enabled only while the working list has fewer than kMostProfiles entries.
    const int canAdd = static_cast<int>(_profilesList.size()) < kMostProfiles ? 1 : 0;
    Gui->setItemState("new", canAdd, canAdd);
    if (over && mouse && mouse->leftPressed) clicked = over;
    const int picked = clicked ? 1 : 0;
    Gui->setItemState("rename", picked, picked);
    // The last remaining entry cannot be deleted, so the dialog never empties the list.
    const int deletable = picked && _profilesList.size() != 1 ? 1 : 0;
    Gui->setItemState("delete", deletable, deletable);
}

void TProfileManager::draw() {
    _drawBack();
    _drawGui();
    _drawProfiles();
}

void TProfileManager::_drawBack() {
    if (mainMenu) mainMenu->draw();
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::drawImage(img, 250.0f, 200.0f);
}

void TProfileManager::_drawProfile(const ProfileDataRef& entry, int x, int y) {
    const RowColour c = profileRowColour(entry == _profile, entry == over, entry == clicked);
    const auto won = _cupsWon.find(entry);
    const std::string cups = cupsWonText(won != _cupsWon.end() ? won->second : 0, txtOneCup, txtCups);
    float room = kRowTextRoom;
    if (!cups.empty()) {
        // The name's height is measured in the name font before switching, so the smaller cups
        // text can be centred on it vertically.
        const int nameHeight = platform::textHeight("A");
        platform::setFont(cupsFont);
        // The cups text is right-aligned so that it ends at x 632.
        const int cupsX = kCupsRight - platform::textWidth(cups);
        drawOutlinedText(cups, cupsX, y + (nameHeight - platform::textHeight("A")) / 2, TRGB{0, 0, 0}, kCupsInk,
                         "LEFT");
        platform::setFont(ProfileFont);
        // The name keeps to the part of the slot left of the cups: it moves
        // left when long, and a name longer than that part is drawn smaller.
        const int left = kSlotLeft + kCupsGap, right = cupsX - kCupsGap;
        // For example, cups 60 wide give cupsX 572; the name then runs from 328 to 562, so room
        // drops from 300 to 234.
        room = std::min(room, static_cast<float>(right - left));
        const int halfName = std::min(platform::textWidth(entry->name), static_cast<int>(room)) / 2;
        // The name's centre is clamped so its half fits: with a half-width of 117, x 480 becomes
        // min(480, 445) = 445, and max(445, 445) keeps it at 445.
        x = std::max(std::min(x, right - halfName), left + halfName);
    }
    drawOutlinedTextInRoom(entry->name, x, y, TRGB{0, 0, 0}, TRGB{c.r, c.g, c.b}, "CENTER", room);
}

void TProfileManager::_drawProfiles() {
    platform::resetDrawState();
    platform::setAlpha(alpha);
    platform::setFont(ProfileFont);
    for (int k = 0; k < kRowsShown; ++k) {
        const int i = startN + k;
        if (i >= static_cast<int>(_profilesList.size())) break;
        _drawProfile(_profilesList[static_cast<size_t>(i)], kRowTextX, kRowY + kRowStep * k);
    }
    platform::resetDrawState();
}

void TProfileManager::_controlGUI() {
    if (!Gui) return;
    if (Gui->clickedItem("NEW")) goNEW();
    if (Gui->clickedItem("RENAME")) goRENAME();
    if (Gui->clickedItem("DELETE")) goDELETE();
    if (Gui->clickedItem("OK")) goOK();
    if (Gui->clickedItem("CANCEL")) goCANCEL();
    if (Gui->clickedItem("UP")) UP();
    if (Gui->clickedItem("DOWN")) DOWN();
}

void TProfileManager::_controlKEYBOARD() {
    // Escape fades out like CANCEL, with no commit.
    if (platform::keyHit(platform::KEY_ESCAPE)) dAlpha = 0.0f;
}

void TProfileManager::UP() {
    const int old = startN;
    startN += 1;
    // The scroll is undone unless the list has at least old + 11 entries: with 12 entries, startN
    // goes 0, 1, 2 and then stays.
    if (static_cast<int>(_profilesList.size()) < old + 11) startN = old;
}

// Never scrolls back past the first row.
void TProfileManager::DOWN() { startN = std::max(0, startN - 1); }

void TProfileManager::goNEW() {
    if (!enterText) return;
    const std::string name = enterText->mainloop(this, popupTextName, "", 0);
    if (name == "//") return;
    // Only the working list changes: the profile is written when the player
    // confirms with OK.
    ProfileDataRef e = workingEntry(name);
    // The new entry becomes both picked and clicked; it has no _savedAs record, which marks it as
    // new at commit.
    _profilesList.push_back(e);
    _profile = e;
    clicked = e;
}

void TProfileManager::goRENAME() {
    if (!enterText || !clicked) return;
    // Set while the name is typed so takenNames lets the entry keep its own name.
    renaming = clicked;
    const std::string name = enterText->mainloop(this, popupTextName, clicked->name, 1);
    renaming = nullptr;
    if (name == "//") return;
    clicked->name = name;
    // Its url follows the new name, while _savedAs still holds the old id, so commitDialog sees
    // the move.
    clicked->url = profileFolder(profileId(name)) + "profile.dat";
}

void TProfileManager::goDELETE() {
    if (!clicked || !popUpQuestion(popupTextDelete, this)) return;
    const ProfileDataRef gone = clicked;
    // Only the working list loses the entry; its folder is set aside at commit.
    _profilesList.erase(std::remove(_profilesList.begin(), _profilesList.end(), gone), _profilesList.end());
    clicked = nullptr;
    if (gone != _profile) return;
    findAktProfile();
    clicked = _profile;
}

void TProfileManager::commitDialog() {
    // An empty currentId never matches, because entries without a saved id are excluded by the
    // !fromId.empty() tests.
    const std::string currentId = profile ? profile->getMyID() : "";
    ProfileDataRef picked = clicked ? clicked : _profile;
    // Everything to write is read first: a rename may take a folder another
    // entry's files are read from.
    struct Move {
        std::string fromId, toId;
        std::vector<platform::FileJob> jobs;
    };
    std::vector<Move> moves;
    std::vector<std::string> keptIds;
    bool pickedIsCurrent = false;
    for (const ProfileDataRef& e : _profilesList) {
        const auto saved = _savedAs.find(e);
        // Entries made in the dialog have no saved id.
        const std::string fromId = saved != _savedAs.end() ? saved->second.first : "";
        const std::string toId = e->getMyID();
        if (!fromId.empty()) keptIds.push_back(fromId);
        // When the picked entry is already the current profile, it is not reloaded, so its
        // in-memory state survives.
        if (e == picked && !fromId.empty() && fromId == currentId) pickedIsCurrent = true;
        // The saved id is recorded before this skip, so an unchanged entry's folder is not set
        // aside as deleted.
        if (saved != _savedAs.end() && saved->second.second == e->name) continue;  // unchanged
        Move m{fromId, toId, {}};
        // The current profile is written from memory under its new name, carrying over progress
        // not yet saved.
        if (!fromId.empty() && fromId == currentId && profile) {
            profile->name = e->name;
            profile->url = e->url;
            m.jobs = profile->saveJobs();
        } else if (!fromId.empty()) {
            m.jobs = movedProfileJobs(fromId, e->name);
        } else {
            TProfile fresh;
            fresh.name = e->name;
            fresh.url = e->url;
            m.jobs = fresh.saveJobs();
        }
        moves.push_back(std::move(m));
    }
    // Deleted profiles go out of the way first: a new profile may take the
    // name one of them had.
    for (const ProfileDataRef& e : profiles) {
        const std::string id = e->getMyID();
        // Any saved id that no working entry kept is treated as deleted.
        if (std::find(keptIds.begin(), keptIds.end(), id) == keptIds.end()) setFolderAside(id, "deleted");
    }
    for (const Move& m : moves) {
        // The folder is prepared only when the id changes; if that fails, the profile's files are
        // not written.
        if (m.toId != m.fromId && !freshProfileFolder(m.toId)) continue;
        writeSavedFiles(m.jobs);
    }
    profiles = _profilesList;
    if (picked) _profile = picked;
    // Otherwise the picked profile is loaded from the files just written.
    if (!pickedIsCurrent) makeCurrent(_profile);
    // The list is written only after the folders it names have their files.
    save();
    // Once the list names the new folders, the old ones of renamed profiles
    // go out of the way (a list rebuilt from the folders would bring them
    // back as twins).
    auto nowTaken = [this](const std::string& id) {
        return std::any_of(profiles.begin(), profiles.end(),
                           [&id](const ProfileDataRef& e) { return e->getMyID() == id; });
    };
    for (const Move& m : moves)
        if (!m.fromId.empty() && m.fromId != m.toId && !nowTaken(m.fromId)) setFolderAside(m.fromId, "renamed");
}

void TProfileManager::goOK() {
    commitDialog();
    // Starts the fade-out only after the files are written.
    dAlpha = 0.0f;
    greetProfile();
}

// The working list is dropped unused; prepare rebuilds it from the saved list next time.
void TProfileManager::goCANCEL() { dAlpha = 0.0f; }
