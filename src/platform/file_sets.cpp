// Saving several files so that they take effect together, finishing such
// saves after a crash, and clearing away what interrupted writes left.
//
// A save set is written in two phases. First every new file goes in full to
// its temporary file ("<file>.tmp-<pid>"); nothing the game reads has changed
// yet, so any failure here leaves the old set in force. Then a commit record
// listing the renames and removals is written atomically next to the first
// file, the steps are carried out, and the record is removed. A process that
// dies between the record and its removal left everything needed to finish:
// the next start carries the record's steps out again (a rename whose
// temporary file is gone was already done).
#include <dirent.h>
#include <signal.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <functional>
#include <string>
#include <vector>

#include "platform/files.h"
#include "platform/files_internal.h"

namespace platform {
namespace {

constexpr const char* kRecordHeader = "fieldstack save set\n";
constexpr const char* kCommitTag = ".commit-";
constexpr const char* kTemporaryTag = ".tmp-";

// One step of a committed set: rename temp over path, or (temp empty) remove
// path.
struct SetStep {
    std::string temp;
    std::string path;
};

std::string ownPid() { return std::to_string(static_cast<long>(::getpid())); }

// The process id a name ends with after tag ("<file><tag><pid>"), or 0 when
// the name is not such a name.
long ownerAfterTag(const std::string& name, const char* tag) {
    const std::string t = tag;
    const size_t at = name.rfind(t);
    if (at == std::string::npos || at == 0) return 0;
    const std::string digits = name.substr(at + t.size());
    if (digits.empty() || digits.size() > 9) return 0;
    for (const char c : digits)
        if (c < '0' || c > '9') return 0;
    return std::strtol(digits.c_str(), nullptr, 10);
}

bool processRuns(long pid) {
    if (pid <= 0) return false;
    if (pid == static_cast<long>(::getpid())) return true;
    return ::kill(static_cast<pid_t>(pid), 0) == 0 || errno == EPERM;
}

bool isRegularFile(const std::string& path) {
    struct stat st {};
    return ::lstat(path.c_str(), &st) == 0 && S_ISREG(st.st_mode);
}

// Calls visit for every regular file below folder (not following links, at
// most a few levels deep). The names are read first, so visit may rename and
// remove files of the folder.
void forEachFileBelow(const std::string& folder, int depth,
                      const std::function<void(const std::string& path, const std::string& name)>& visit) {
    if (depth > 4) return;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return;
    std::vector<std::string> names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    for (const std::string& name : names) {
        const std::string path = folder + "/" + name;
        struct stat st {};
        if (::lstat(path.c_str(), &st) != 0) continue;
        if (S_ISDIR(st.st_mode)) forEachFileBelow(path, depth + 1, visit);
        else if (S_ISREG(st.st_mode)) visit(path, name);
    }
}

// --- the commit record --------------------------------------------------------------------------

void appendField(std::string& out, const std::string& text) { out += std::to_string(text.size()) + ":" + text; }

std::string recordText(const std::vector<SetStep>& steps) {
    std::string out = kRecordHeader;
    for (const SetStep& s : steps) {
        out += s.temp.empty() ? "D" : "W";
        appendField(out, s.temp);
        appendField(out, s.path);
        out += "\n";
    }
    return out;
}

bool readField(const std::string& text, size_t& at, std::string& field) {
    const size_t colon = text.find(':', at);
    if (colon == std::string::npos || colon == at || colon - at > 6) return false;
    size_t length = 0;
    for (size_t i = at; i < colon; ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
        length = length * 10 + static_cast<size_t>(text[i] - '0');
    }
    if (length > text.size() - colon - 1) return false;
    field = text.substr(colon + 1, length);
    at = colon + 1 + length;
    return true;
}

// False for a record that is not whole and well-formed.
bool parseRecord(const std::string& text, std::vector<SetStep>& steps) {
    const std::string header = kRecordHeader;
    if (text.compare(0, header.size(), header) != 0) return false;
    size_t at = header.size();
    while (at < text.size()) {
        const char kind = text[at++];
        if (kind != 'W' && kind != 'D') return false;
        SetStep step;
        if (!readField(text, at, step.temp) || !readField(text, at, step.path)) return false;
        if (at >= text.size() || text[at] != '\n') return false;
        ++at;
        if ((kind == 'D') != step.temp.empty()) return false;
        steps.push_back(step);
    }
    return !steps.empty();
}

// Whether path lies inside root by its plain text: no "." or ".." pieces,
// no empty pieces, and no ending in "/".
bool liesInside(const std::string& path, const std::string& root) {
    if (path.size() <= root.size() + 1 || path.compare(0, root.size(), root) != 0 || path[root.size()] != '/')
        return false;
    const std::string rest = path.substr(root.size()) + "/";
    return rest.find("//") == std::string::npos && rest.find("/./") == std::string::npos &&
           rest.find("/../") == std::string::npos;
}

// A step a record may ask for: inside root, and a rename only from the
// file's own temporary name of the process that wrote the record.
bool stepAllowed(const SetStep& s, const std::string& root, long pid) {
    if (!liesInside(s.path, root)) return false;
    return s.temp.empty() || s.temp == s.path + kTemporaryTag + std::to_string(pid);
}

// Carries the steps out in order, each once; a rename whose temporary file is
// gone was done before. Returns the first failure.
WriteResult carryOut(const std::vector<SetStep>& steps) {
    WriteResult result{true, ""};
    for (const SetStep& s : steps) {
        std::string failure;
        if (s.temp.empty()) {
            if (!removeFile(s.path)) failure = "couldn't remove " + s.path;
        } else if (isRegularFile(s.temp) && ::rename(s.temp.c_str(), s.path.c_str()) != 0) {
            failure = s.path + ": cannot replace it with " + s.temp + ": " + errnoMessage(errno);
        }
        if (!failure.empty() && result.ok) result = {false, failure};
    }
    for (const SetStep& s : steps) syncFolderOf(s.path);
    return result;
}

void removeTemporaries(const std::vector<SetStep>& steps) {
    for (const SetStep& s : steps)
        if (!s.temp.empty()) ::unlink(s.temp.c_str());
}

WriteResult writeOne(const FileJob& job) {
    if (!job.remove) return writeFileAtomic(job.path, job.bytes);
    if (!removeFile(job.path)) return {false, "couldn't remove " + job.path};
    return {true, ""};
}

}  // namespace

WriteResult writeFiles(const std::vector<FileJob>& jobs) {
    if (jobs.empty()) return {true, ""};
    if (jobs.size() == 1) {
        WriteResult r = writeOne(jobs.front());
        if (!r.ok && !jobs.front().remove) r.error = jobs.front().path + ": " + r.error;
        return r;
    }
    // Phase one: every new file in full beside its old one.
    std::vector<SetStep> steps;
    for (const FileJob& job : jobs) {
        std::string failure;
        if (job.path.empty()) {
            failure = "a file without a name";
        } else if (pathKind(job.path) == PathKind::FOLDER) {
            failure = job.path + " is a folder";
        } else if (!job.remove) {
            const std::string temp = temporaryNameOf(job.path);
            const WriteResult r = writeSyncedFile(temp, job.bytes);
            if (r.ok) steps.push_back({temp, job.path});
            else failure = job.path + ": " + r.error;
        } else {
            steps.push_back({"", job.path});
        }
        if (!failure.empty()) {
            removeTemporaries(steps);
            return {false, failure};
        }
    }
    // Phase two: the record makes the set committed; then the steps.
    const std::string record = jobs.front().path + kCommitTag + ownPid();
    const WriteResult recorded = writeFileAtomic(record, recordText(steps));
    if (!recorded.ok) {
        removeTemporaries(steps);
        return {false, jobs.front().path + ": " + recorded.error};
    }
    const WriteResult done = carryOut(steps);
    ::unlink(record.c_str());
    syncFolderOf(record);
    return done;
}

int finishInterruptedSaves(const std::string& folder) {
    const std::string root = absolutePath(folder);
    int finished = 0;
    forEachFileBelow(root, 0, [&](const std::string& path, const std::string& name) {
        const long pid = ownerAfterTag(name, kCommitTag);
        if (pid <= 0 || processRuns(pid)) return;
        std::string text;
        std::vector<SetStep> steps;
        bool allowed = readBinaryFile(path, text) && parseRecord(text, steps);
        for (const SetStep& s : steps) allowed = allowed && stepAllowed(s, root, pid);
        // A record that is damaged or asks for anything else is not ours to
        // carry out; without it the old files stay in force.
        if (allowed && carryOut(steps).ok) ++finished;
        ::unlink(path.c_str());
        syncFolderOf(path);
    });
    return finished;
}

int removeStaleTemporaryFiles(const std::string& folder) {
    int removed = 0;
    forEachFileBelow(folder, 0, [&removed](const std::string& path, const std::string& name) {
        const long owner = ownerAfterTag(name, kTemporaryTag);
        if (owner > 0 && !processRuns(owner) && ::unlink(path.c_str()) == 0) ++removed;
    });
    return removed;
}

}  // namespace platform
