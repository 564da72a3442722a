// An entry of the profile list: a player's name and where the profile's file
// lives. Every profile has a folder of its own under the per-user folder,
// named by the profile id: the character codes of the upper-cased name, each
// followed by "-" (Bob is 66-79-66-). Names differing only in letter case
// share one id and one folder.
#pragma once

#include <memory>
#include <string>

class TProfileData {
public:
    virtual ~TProfileData() = default;
    std::string name;  // as typed by the player (UTF-8)
    std::string url;   // full path of the profile's "profile.dat"

    virtual std::string getMyID() const;
    // Creates the profile's folder when it is missing.
    virtual void updateProfileData();
};
using ProfileDataRef = std::shared_ptr<TProfileData>;

// The name with ASCII and Latin-1 small letters made capitals; every other
// character unchanged. Profile names are compared in this form.
std::string profileUpperCase(const std::string& name);
// The profile id of a name.
std::string profileId(const std::string& name);
// Whether id is one this game can have made for name: not empty, at most 200
// characters, only digits and "-", and equal to profileId(name). Only such an
// id ever names a folder the game writes into.
bool isValidProfileId(const std::string& id, const std::string& name);
// The folder of a profile id (with the trailing "/").
std::string profileFolder(const std::string& id);
// A new entry for name whose file lives in the folder of id; the folder is
// created when it is missing.
ProfileDataRef newProfileData(const std::string& name, const std::string& id);
