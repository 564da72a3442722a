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

namespace {

// A list file naming more entries than this is damaged; the rest is skipped.
constexpr int kMostListed = 100;
constexpr int kRowX = 220, kRowY = 285, kRowStep = 39, kRowW = 350, kRowH = 24;
constexpr int kRowTextX = 480;

ProfileDataRef copyOf(const TProfileData& e) { return newProfileData(e.name, e.getMyID()); }

void flushInput() {
    platform::flushKeys();
    platform::flushMouse();
    if (mouse) mouse->clear();
}

void greetProfile() {
    if (mainMenu) mainMenu->_prepareProfileManagerButton();
}

}  // namespace

RowColour profileRowColour(bool picked, bool overRow, bool clickedRow) {
    if (picked && clickedRow) return {200, 200, 0};
    if (picked) return {255, 255, 0};
    if (overRow && clickedRow) return {255, 0, 0};
    if (overRow) return {200, 200, 200};
    if (clickedRow) return {0, 255, 0};
    return {255, 255, 255};
}

bool moveProfileFiles(const TProfileData& entry, const std::string& newName) {
    const std::string newId = profileId(newName);
    if (!isValidProfileId(newId, newName)) return false;
    auto f = loadRCMFile(entry.url);
    f->setString("profile::name", newName);
    auto target = newProfileData(newName, newId);
    // The layout first, as the profile's own save does.
    const std::string oldLayout = platform::folderPart(entry.url) + "/questlevel.lvl";
    std::string layout;
    if (platform::readBinaryFile(oldLayout, layout)) {
        const platform::WriteResult r = platform::writeFileAtomic(profileFolder(newId) + "questlevel.lvl", layout);
        if (!r.ok) {
            showError("Couldn't save the profile " + newName + ": " + r.error);
            return false;
        }
    }
    return f->save(target->url) == 0;
}

// --- the list file ---------------------------------------------------------------------------

void TProfileManager::setup() {
    img = loadImageChecked(contentpath::kProfileManagerPanel);
    if (platform::pathKind(contentpath::kProfileManagerGui) != platform::PathKind::FILE)
        platform::notify(std::string("No file : ") + contentpath::kProfileManagerGui, false);
    Gui = loadGui(contentpath::kProfileManagerGui);
    ProfileFont = platform::loadFont(contentpath::kProfileManagerFont, 24, platform::FONT_SMOOTH);
}

std::vector<platform::FileJob> TProfileManager::saveJobs() {
    auto f = newRCMFile();
    f->setFloat("Profiles::i", static_cast<float>(profiles.size()));
    f->setString("Profiles::ActProfile", profile ? profile->getMyID() : "NULL");
    int n = 1;
    for (const ProfileDataRef& e : profiles) {
        f->setString("Profiles::Profile" + std::to_string(n), e->name, 0);
        f->setString("Profiles::Profile" + std::to_string(n), e->getMyID(), 1);
        ++n;
    }
    std::vector<platform::FileJob> jobs{{profilesListFile, platform::encodeText(f->saveText()), false}};
    if (profile && !profile->url.empty()) {
        std::vector<platform::FileJob> mine = profile->saveJobs();
        jobs.insert(jobs.end(), mine.begin(), mine.end());
    }
    return jobs;
}

static void reportFailedBackgroundSave() {
    const std::string failure = platform::takeBackgroundWriteFailure();
    if (!failure.empty()) showError("Couldn't save the profile: " + failure);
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
    reportFailedBackgroundSave();
    platform::writeInBackground(saveJobs());
}

void TProfileManager::loadProfiles() {
    if (platform::pathKind(profilesListFile) == platform::PathKind::NONE) save();
    profiles.clear();
    auto f = loadRCMFile(profilesListFile);
    const std::string act = upperCase(f->getString("Profiles::ActProfile"));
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
            id = profileId(name);
            if (!isValidProfileId(id, name)) {
                reportOnce("Napotkano problem : the profile name " + name + " is too long; skipped");
                continue;
            }
        }
        profiles.push_back(newProfileData(name, id));
    }
    profile = nullptr;
    if (act == "NULL") return;
    const ProfileDataRef current = getProfileData(act);
    if (current) profile = loadProfile(*current);
    if (profile) profile->setWildCardsPosition();
}

ProfileDataRef TProfileManager::getProfileData(const std::string& id) const {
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
    for (const ProfileDataRef& e : inDialog ? _profilesList : profiles)
        if (e && e != renaming) names.push_back(e->name);
    return names;
}

void TProfileManager::createNewProfile() {
    if (!enterText) return;
    const std::string name = enterText->mainloop(mainMenu, popupTextName, "", 1);
    if (name == "//") return;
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
    profile = entry ? loadProfile(*entry) : nullptr;
    if (profile) profile->setWildCardsPosition();
}

// --- the dialog ------------------------------------------------------------------------------

void TProfileManager::getAktProfile() {
    _profile = nullptr;
    if (!profile) return;
    for (const ProfileDataRef& e : _profilesList)
        if (e->getMyID() == profile->getMyID()) _profile = e;
}

void TProfileManager::findAktProfile() { _profile = _profilesList.empty() ? nullptr : _profilesList.front(); }

void TProfileManager::_prepareProfiles() {
    _profilesList.clear();
    for (const ProfileDataRef& e : profiles) _profilesList.push_back(copyOf(*e));
    getAktProfile();
}

void TProfileManager::_prepareSelf() {
    toExit = 0;
    dAlpha = 1.0f;
    alpha = 0.0f;
    startN = 0;
    clicked = _profile;
    over = nullptr;
    renaming = nullptr;
    save();
}

void TProfileManager::prepare() {
    _prepareProfiles();
    _prepareSelf();
}

std::string TProfileManager::mainLoop() {
    prepare();
    inDialog = true;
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
    over = nullptr;
    for (int k = 0; k < kRowsShown; ++k) {
        const int i = startN + k;
        if (i >= static_cast<int>(_profilesList.size())) break;
        if (mouse && mouse->inRect(kRowX, kRowY + kRowStep * k, kRowW, kRowH)) over = _profilesList[static_cast<size_t>(i)];
    }
    if (!Gui) return;
    const int canAdd = static_cast<int>(_profilesList.size()) < kMostProfiles ? 1 : 0;
    Gui->setItemState("new", canAdd, canAdd);
    if (over && mouse && mouse->leftPressed) clicked = over;
    const int picked = clicked ? 1 : 0;
    Gui->setItemState("rename", picked, picked);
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
    drawOutlinedText(entry->name, x, y, TRGB{0, 0, 0}, TRGB{c.r, c.g, c.b}, "CENTER");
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
    if (platform::keyHit(platform::KEY_ESCAPE)) dAlpha = 0.0f;
}

void TProfileManager::UP() {
    const int old = startN;
    startN += 1;
    if (static_cast<int>(_profilesList.size()) < old + 11) startN = old;
}

void TProfileManager::DOWN() { startN = std::max(0, startN - 1); }

void TProfileManager::goNEW() {
    if (!enterText) return;
    const std::string name = enterText->mainloop(this, popupTextName, "", 0);
    if (name == "//") return;
    auto p = std::make_shared<TProfile>();
    p->name = name;
    ProfileDataRef e = newProfileData(name, profileId(name));
    _profilesList.push_back(e);
    // The saved list holds the new profile at once, so a later CANCEL does
    // not leave a current profile the list does not know.
    profiles.push_back(copyOf(*e));
    p->url = e->url;
    p->save();
    profile = p;
    _profile = e;
    clicked = e;
    save();
}

void TProfileManager::goRENAME() {
    if (!enterText || !clicked) return;
    renaming = clicked;
    const std::string name = enterText->mainloop(this, popupTextName, clicked->name, 1);
    renaming = nullptr;
    if (name == "//") return;
    const std::string oldName = profileUpperCase(clicked->name);
    const std::string newUrl = profileFolder(profileId(name)) + "profile.dat";
    bool moved = false;
    if (profile && profileUpperCase(profile->name) == oldName) {
        profile->name = name;
        profile->url = newUrl;
        profile->updateProfileData();
        platform::printLine("PROFILE URL : " + profile->url);
        profile->save();
        moved = true;
    }
    if (_profile && profileUpperCase(_profile->name) == oldName) {
        _profile->name = name;
        _profile->url = newUrl;
        _profile->updateProfileData();
        platform::printLine("_PROFILE URL : " + _profile->url);
        save();
        moved = true;
    }
    // Any other profile takes its files along to the folder of its new name.
    if (!moved && profileUpperCase(name) != oldName) moveProfileFiles(*clicked, name);
    clicked->name = name;
    clicked->url = newUrl;
}

void TProfileManager::goDELETE() {
    if (!clicked || !popUpQuestion(popupTextDelete, this)) return;
    const ProfileDataRef gone = clicked;
    _profilesList.erase(std::remove(_profilesList.begin(), _profilesList.end(), gone), _profilesList.end());
    clicked = nullptr;
    if (gone != _profile) return;
    findAktProfile();
    clicked = _profile;
    makeCurrent(_profile);
}

void TProfileManager::goOK() {
    profiles = _profilesList;
    if (clicked) {
        _profile = clicked;
        if (!profile || profile->getMyID() != clicked->getMyID()) makeCurrent(_profile);
    }
    save();
    dAlpha = 0.0f;
    greetProfile();
}

void TProfileManager::goCANCEL() { dAlpha = 0.0f; }
