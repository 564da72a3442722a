// The folder the game reads its content from.
//
// Every content file is read by a path relative to the working folder. A game
// run from its build (cd build/game && ./fieldstack) starts there; an
// installed game is started from the desktop's menu or a terminal in any
// folder, so before anything is read it moves to its own game folder, found
// from where its executable lies.
#pragma once

#include <string>

// True when folder holds game content: the data, gfx and txt folders every
// content file lives under.
bool holdsGameContent(const std::string& folder);

// The folder to read content from, for a program at executable started in
// working: "" when the working folder holds game content (it stays as it is);
// else the executable's own folder when it holds content (a build's game
// folder), else the installed game folder beside it (<prefix>/share/fieldstack
// for <prefix>/bin/fieldstack) when that does; "" when none does.
std::string gameFolderFor(const std::string& working, const std::string& executable);

// Changes the working folder to gameFolderFor(the working folder, this
// program's executable) when that names one. Returns the folder the content
// is read from, absolute; it is written as "gameFolder : <folder>" on
// standard output.
std::string enterGameFolder();
