// The list of profiles and the current one, the list file, and the dialog in
// which the player picks, creates, renames and deletes profiles. The dialog
// edits a working copy of the list and touches no file; only OK carries the
// changes out (CANCEL leaves everything as it was). Nothing ever deletes a
// profile's folder: a deleted profile's folder, the old folder of a renamed
// one and anything in the way of a new one are set aside under another name.
#pragma once

#include <map>
#include <memory>
#include <string>
#include <vector>

#include "app/ekran.h"
#include "platform/font.h"
#include "platform/image.h"
#include "profiles/profile.h"

class TProfileManager : public TEkran {
public:
    static constexpr int kMostProfiles = 7;
    static constexpr int kRowsShown = 10;

    ProfileRef profile;                         // the current profile (null when none)
    std::vector<ProfileDataRef> profiles;       // the list as saved
    platform::ImageRef img;                     // the dialog's panel
    ProfileDataRef _profile;                    // while the dialog runs: the entry picked as current
    std::vector<ProfileDataRef> _profilesList;  // while the dialog runs: the working list
    int toExit = 0;
    int startN = 0;  // first list row shown
    platform::FontRef ProfileFont;
    platform::FontRef cupsFont;      // the cups won, at the right end of a row
    std::string txtOneCup, txtCups;  // "1 cup"; what follows a larger number
    ProfileDataRef clicked;   // the entry last clicked
    ProfileDataRef over;      // the entry under the mouse this frame
    ProfileDataRef renaming;  // the entry whose new name is being typed
    bool inDialog = false;    // while the dialog runs
    // While the dialog runs: for each entry of the working list that is
    // saved already, the id of the folder holding its files and its saved
    // name (entries made in the dialog have none).
    std::map<ProfileDataRef, std::pair<std::string, std::string>> _savedAs;
    // While the dialog runs: the cups won by each saved entry (the current
    // profile's as it is now, the others' as saved).
    std::map<ProfileDataRef, int> _cupsWon;

    void setup() override;
    void draw() override;
    void update() override;

    // Asks for a name until the player gives one (the main menu calls it
    // while there is no profile).
    virtual void createNewProfile();
    // Writes the list file and then the current profile. False, reported,
    // when a file could not be written.
    virtual bool save();
    // The same files written by the background writer: for saves made while
    // a screen runs (a failure is reported on a later save).
    virtual void saveInBackground();
    // The list file and the current profile's files, in writing order.
    std::vector<platform::FileJob> saveJobs();
    virtual void loadProfiles();
    virtual ProfileDataRef getProfileData(const std::string& id) const;
    // The names a new or renamed profile may not take: the dialog's working
    // list while it runs (without the entry being renamed), else the list.
    std::vector<std::string> takenNames() const;

    // --- the dialog ---
    virtual std::string mainLoop();
    virtual void prepare();
    virtual void _prepareProfiles();
    virtual void _prepareSelf();
    virtual void _drawBack();
    virtual void _drawProfiles();
    virtual void _drawProfile(const ProfileDataRef& entry, int x, int y);
    virtual void _updateBack();
    virtual void _updateProfiles();
    virtual void _controlGUI();
    virtual void _controlKEYBOARD();
    virtual void UP();
    virtual void DOWN();
    virtual void goNEW();
    virtual void goRENAME();
    virtual void goDELETE();
    virtual void goOK();
    virtual void goCANCEL();
    virtual void getAktProfile();
    virtual void findAktProfile();

private:
    // Makes the profile saved for entry current (none when its file is gone).
    void makeCurrent(const ProfileDataRef& entry);
    // Carries out the dialog's changes to the files: new profiles written,
    // renamed ones copied to their new folders, deleted ones set aside; then
    // the working list becomes the list and the picked entry current.
    void commitDialog();
    // The list rebuilt from the profile folders whose files load (after the
    // list file was found missing, empty or damaged); the one saved last
    // becomes current.
    void rebuildListFromFolders();
};

// The colour of a list row: the picked profile yellow, the clicked one green,
// the one under the mouse light grey, combinations darker or red.
struct RowColour {
    int r, g, b;
};
RowColour profileRowColour(bool picked, bool overRow, bool clickedRow);

// The cups won as a row shows them: "" for none, else "1 cup" or the number
// followed by the plural's text.
std::string cupsWonText(int cups, const std::string& oneCup, const std::string& cupsAfterNumber);

// The files of the profile saved in the folder of fromId, to be written into
// the folder of newName with the name inside changed (a renamed profile keeps
// its tournament under its new name). Empty when there is no profile file.
std::vector<platform::FileJob> movedProfileJobs(const std::string& fromId, const std::string& newName);
// Makes the folder of id ready for a profile's files: anything already in it
// is set aside first (reported), so no existing profile is ever overwritten.
// False, reported, when the folder cannot be made.
bool freshProfileFolder(const std::string& id);
