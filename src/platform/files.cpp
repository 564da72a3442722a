// Files and folders on POSIX systems: path queries, whole-file reading with
// the byte-order-mark rule, the game's text encoding and the one atomic
// writer every saved file goes through.
#include "platform/files.h"

#include "platform/files_internal.h"
#include "platform/utf8.h"

#include <dirent.h>
#include <fcntl.h>
#include <pwd.h>
#include <sys/stat.h>
#include <sys/types.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstdint>
#include <cstdlib>
#include <system_error>
#include <vector>

namespace platform {
namespace {

using detail::appendUtf8;

constexpr uint32_t kReplacement = 0xFFFD;

std::string errnoText(int err) { return std::generic_category().message(err); }

// Reads one code point of UTF-8 at i and advances i. A malformed sequence
// gives U+FFFD and consumes only its longest valid-looking start, so the byte
// that broke it is read again as the start of the next character.
uint32_t nextUtf8(const std::string& s, size_t& i) {
    const size_t n = s.size();
    const unsigned char c = static_cast<unsigned char>(s[i]);
    if (c < 0x80) {
        ++i;
        return c;
    }
    int need;
    uint32_t cp;
    // lo and hi bound only the first continuation byte; the loop resets them to 0x80..0xBF after
    // it. Example: E0 80 80 fails at 80 < A0, giving U+FFFD with i just past E0, so the two 80
    // bytes each become U+FFFD too.
    unsigned char lo = 0x80, hi = 0xBF;
    if (c >= 0xC2 && c <= 0xDF) {
        need = 1;
        cp = c & 0x1F;
    } else if (c >= 0xE0 && c <= 0xEF) {
        need = 2;
        cp = c & 0x0F;
        if (c == 0xE0) lo = 0xA0;  // no over-long forms
        if (c == 0xED) hi = 0x9F;  // no surrogates
    } else if (c >= 0xF0 && c <= 0xF4) {
        need = 3;
        cp = c & 0x07;
        if (c == 0xF0) lo = 0x90;  // no over-long forms
        if (c == 0xF4) hi = 0x8F;  // nothing above U+10FFFF
    } else {
        // 0x80..0xC1 (continuation bytes and over-long two-byte starts) and 0xF5..0xFF start no
        // character; only this one byte is consumed.
        ++i;
        return kReplacement;
    }
    ++i;
    for (int k = 0; k < need; ++k) {
        // A sequence cut short by the end of the text gives U+FFFD with i at n.
        if (i >= n) return kReplacement;
        const unsigned char t = static_cast<unsigned char>(s[i]);
        // The offending byte is left unconsumed, so the caller reads it again as a new start.
        if (t < lo || t > hi) return kReplacement;
        cp = (cp << 6) | (t & 0x3F);
        ++i;
        lo = 0x80;
        hi = 0xBF;
    }
    return cp;
}

std::string decodeUtf8(const std::string& bytes, size_t start) {
    std::string out;
    // Callers pass a start within the bytes (3 after a checked three-byte mark), so the
    // subtraction does not wrap.
    out.reserve(bytes.size() - start);
    size_t i = start;
    while (i < bytes.size()) {
        // Plain ASCII runs are copied as they are.
        const size_t runStart = i;
        while (i < bytes.size() && static_cast<unsigned char>(bytes[i]) < 0x80) ++i;
        out.append(bytes, runStart, i - runStart);
        // The ASCII run stops only at a non-ASCII byte, and nextUtf8 always advances at least one
        // byte there, so the loop ends.
        if (i < bytes.size()) appendUtf8(out, nextUtf8(bytes, i));
    }
    return out;
}

std::string decodeUtf16(const std::string& bytes, size_t start, bool bigEndian) {
    std::string out;
    out.reserve(bytes.size() - start);
    auto unit = [&](size_t at) -> uint32_t {
        const auto a = static_cast<unsigned char>(bytes[at]);
        const auto b = static_cast<unsigned char>(bytes[at + 1]);
        return bigEndian ? (uint32_t(a) << 8 | b) : (uint32_t(b) << 8 | a);
    };
    // A lone last byte is not a character and is dropped.
    const size_t end = start + ((bytes.size() - start) & ~size_t(1));
    size_t i = start;
    while (i < end) {
        const uint32_t u = unit(i);
        i += 2;
        if (u >= 0xD800 && u <= 0xDBFF) {
            if (i < end) {
                const uint32_t low = unit(i);
                if (low >= 0xDC00 && low <= 0xDFFF) {
                    i += 2;
                    // Example: D83D then DE00 gives 0x10000 + (0x3D << 10) + 0x200 = 0x1F600.
                    appendUtf8(out, 0x10000 + ((u - 0xD800) << 10) + (low - 0xDC00));
                    continue;
                }
            }
            // A high surrogate without a low one after it becomes U+FFFD; the unit that followed
            // is not consumed and is read on its own.
            appendUtf8(out, kReplacement);
        } else if (u >= 0xDC00 && u <= 0xDFFF) {
            appendUtf8(out, kReplacement);
        } else {
            appendUtf8(out, u);
        }
    }
    return out;
}

bool startsWith(const std::string& s, const char* prefix, size_t n) {
    return s.size() >= n && s.compare(0, n, prefix, n) == 0;
}

// True when the bytes would be taken for a byte-order mark on reading.
bool looksLikeMark(const std::string& bytes) {
    // Checks the same marks, and in the same order, that decodeText checks.
    return startsWith(bytes, "\xFE\xFF", 2) || startsWith(bytes, "\xFF\xFE", 2) || startsWith(bytes, "\xEF\xBB\xBF", 3);
}

bool writeAll(int fd, const std::string& bytes, int& err) {
    const char* p = bytes.data();
    size_t left = bytes.size();
    while (left > 0) {
        // write may take fewer bytes than asked, so the rest is written from where it stopped.
        const ssize_t w = ::write(fd, p, left);
        if (w < 0) {
            if (errno == EINTR) continue;
            err = errno;
            return false;
        }
        // A write of zero bytes with bytes still left would loop forever, so it is reported as an
        // I/O error.
        if (w == 0) {
            err = EIO;
            return false;
        }
        p += w;
        left -= static_cast<size_t>(w);
    }
    return true;
}

}  // namespace

PathKind pathKind(const std::string& path) {
    struct stat st;
    if (path.empty() || ::stat(path.c_str(), &st) != 0) return PathKind::NONE;
    return S_ISDIR(st.st_mode) ? PathKind::FOLDER : PathKind::FILE;
}

bool removeFile(const std::string& path) {
    // A folder gives false, and a path that names nothing counts as already removed. ENOENT from
    // unlink (the file vanished after the check) is also a success.
    if (pathKind(path) != PathKind::FILE) return pathKind(path) == PathKind::NONE;
    return ::unlink(path.c_str()) == 0 || errno == ENOENT;
}

// An existing folder gives false, as mkdir fails on anything already there.
bool createFolder(const std::string& path) { return !path.empty() && ::mkdir(path.c_str(), 0755) == 0; }

bool folderWritable(const std::string& path) {
    // The effective ids decide, as they do for the writes that follow.
    return pathKind(path) == PathKind::FOLDER && ::faccessat(AT_FDCWD, path.c_str(), W_OK | X_OK, AT_EACCESS) == 0;
}

std::string setAside(const std::string& path, const std::string& tag) {
    std::string at = path;
    while (at.size() > 1 && at.back() == '/') at.pop_back();
    if (at.empty() || pathKind(at) == PathKind::NONE) return "";
    // The first unused name wins: for "save" with tag "old", that is "save.old-1", else
    // "save.old-2", up to 999. All taken or a failed rename gives "".
    for (int n = 1; n < 1000; ++n) {
        const std::string aside = at + "." + tag + "-" + std::to_string(n);
        if (pathKind(aside) != PathKind::NONE) continue;
        // link + unlink would not move folders; a check and a rename is
        // enough in the player's own folder.
        if (::rename(at.c_str(), aside.c_str()) != 0) return "";
        syncFolderOf(at);
        return aside;
    }
    return "";
}

std::vector<std::string> folderEntries(const std::string& folder) {
    std::vector<std::string> names;
    DIR* dir = ::opendir(folder.c_str());
    if (!dir) return names;
    while (const dirent* e = ::readdir(dir)) {
        const std::string name = e->d_name;
        if (name != "." && name != "..") names.push_back(name);
    }
    ::closedir(dir);
    // Sorted so that callers see the same order whatever order readdir returns.
    std::sort(names.begin(), names.end());
    return names;
}

long long modifiedTime(const std::string& path) {
    struct stat st {};
    if (::stat(path.c_str(), &st) != 0) return 0;
    // Nanoseconds since the epoch; a path that cannot be stat'ed gives 0.
    return static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
}

std::string currentFolder() {
    std::vector<char> buf(4096);
    while (true) {
        if (::getcwd(buf.data(), buf.size()) != nullptr) return std::string(buf.data());
        // Grows only on ERANGE, doubling from 4096; past 1 MiB it gives up, so the largest buffer
        // tried is 2 MiB. Failure gives "".
        if (errno != ERANGE || buf.size() > (1u << 20)) return std::string();
        buf.resize(buf.size() * 2);
    }
}

bool changeFolder(const std::string& path) { return !path.empty() && ::chdir(path.c_str()) == 0; }

std::string executablePath() {
    std::vector<char> buf(4096);
    while (true) {
        const ssize_t n = ::readlink("/proc/self/exe", buf.data(), buf.size());
        if (n < 0) return std::string();
        // readlink does not add a terminator and cuts long targets short silently; a result that
        // fills the buffer may be cut, so the buffer is doubled and the read retried.
        if (static_cast<size_t>(n) < buf.size()) return std::string(buf.data(), static_cast<size_t>(n));
        if (buf.size() > (1u << 20)) return std::string();
        buf.resize(buf.size() * 2);
    }
}

std::string absolutePath(const std::string& path) {
    std::string full = (!path.empty() && path[0] == '/') ? path : currentFolder() + "/" + path;
    std::vector<std::string> parts;
    size_t i = 0;
    // Runs to i == size so the last piece is handled. The work is purely on the text; links are
    // not resolved. Example: "/a/./b/../c" gives "/a/c", and ".." at the root is dropped.
    while (i <= full.size()) {
        size_t j = full.find('/', i);
        if (j == std::string::npos) j = full.size();
        std::string piece = full.substr(i, j - i);
        if (piece == "..") {
            if (!parts.empty()) parts.pop_back();
        } else if (!piece.empty() && piece != ".") {
            parts.push_back(std::move(piece));
        }
        i = j + 1;
    }
    if (parts.empty()) return "/";
    std::string out;
    for (const auto& p : parts) out += "/" + p;
    return out;
}

std::string folderPart(const std::string& path) {
    const size_t slash = path.rfind('/');
    if (slash == std::string::npos) return std::string();
    // "/x" gives "/", and a name with no slash gives "".
    if (slash == 0) return "/";
    return path.substr(0, slash);
}

std::string environment(const std::string& name) {
    const char* v = std::getenv(name.c_str());
    return v ? std::string(v) : std::string();
}

std::string userDatabaseHome() {
    long hint = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    // sysconf may give -1 when there is no limit; 1024 is used then, doubled on ERANGE up to 1
    // MiB.
    std::vector<char> buf(hint > 0 ? static_cast<size_t>(hint) : 1024);
    struct passwd pw;
    struct passwd* found = nullptr;
    while (true) {
        const int rc = ::getpwuid_r(::getuid(), &pw, buf.data(), buf.size(), &found);
        if (rc == ERANGE && buf.size() < (1u << 20)) {
            buf.resize(buf.size() * 2);
            continue;
        }
        // A zero rc with found null means the user id has no entry.
        if (rc != 0 || found == nullptr || pw.pw_dir == nullptr) return std::string();
        return std::string(pw.pw_dir);
    }
}

bool readBinaryFile(const std::string& path, std::string& bytes) {
    bytes.clear();
    if (path.empty()) return false;
    // O_NONBLOCK keeps opening a pipe from blocking before fstat turns it away.
    const int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC | O_NONBLOCK);
    if (fd < 0) return false;
    struct stat st;
    // Only regular files are read: a folder (or a pipe or device) is no file.
    if (::fstat(fd, &st) != 0 || !S_ISREG(st.st_mode)) {
        ::close(fd);
        return false;
    }
    // The size is only a hint; reading goes on until read returns 0, so a file that grows or
    // shrinks meanwhile is still read to its end.
    if (st.st_size > 0) bytes.reserve(static_cast<size_t>(st.st_size));
    char chunk[65536];
    while (true) {
        const ssize_t r = ::read(fd, chunk, sizeof chunk);
        if (r < 0) {
            if (errno == EINTR) continue;
            ::close(fd);
            // On a read error the caller gets no bytes, never part of the file.
            bytes.clear();
            return false;
        }
        if (r == 0) break;
        bytes.append(chunk, static_cast<size_t>(r));
    }
    ::close(fd);
    return true;
}

bool readTextFile(const std::string& path, std::string& text) {
    std::string bytes;
    if (!readBinaryFile(path, bytes)) {
        text.clear();
        return false;
    }
    text = decodeText(bytes);
    return true;
}

std::string decodeText(const std::string& bytes) {
    // A mark decides the encoding: FE FF big-endian UTF-16, FF FE little-endian UTF-16, EF BB BF
    // UTF-8. Without one, each byte is its own code point, so bytes 0x80..0xFF become two-byte
    // UTF-8.
    if (startsWith(bytes, "\xFE\xFF", 2)) return decodeUtf16(bytes, 2, true);
    if (startsWith(bytes, "\xFF\xFE", 2)) return decodeUtf16(bytes, 2, false);
    if (startsWith(bytes, "\xEF\xBB\xBF", 3)) return decodeUtf8(bytes, 3);
    // One byte per character: Latin-1 code points.
    std::string out;
    out.reserve(bytes.size());
    for (const char ch : bytes) appendUtf8(out, static_cast<unsigned char>(ch));
    return out;
}

std::string encodeText(const std::string& utf8) {
    // Malformed UTF-8 in the input becomes U+FFFD, which is above 0xFF and so forces the UTF-16
    // form.
    std::vector<uint32_t> cps;
    cps.reserve(utf8.size());
    bool narrow = true;
    size_t i = 0;
    while (i < utf8.size()) {
        const uint32_t cp = nextUtf8(utf8, i);
        if (cp > 0xFF) narrow = false;
        cps.push_back(cp);
    }
    // Every character fits one Latin-1 byte, which decodeText reads back unchanged. Example: "é"
    // (C3 A9) is stored as the single byte E9.
    if (narrow) {
        std::string out;
        out.reserve(cps.size());
        for (const uint32_t cp : cps) out.push_back(static_cast<char>(cp));
        // A text that starts like a byte-order mark would be misread as
        // UTF-16 or UTF-8; the marked form keeps it intact.
        if (!looksLikeMark(out)) return out;
    }
    // Little-endian UTF-16 with its mark, the form decodeText reads back. Example: U+1F600 gives v
    // = 0xF600, so units D83D and DE00, stored as 3D D8 00 DE.
    std::string out = "\xFF\xFE";
    out.reserve(2 + cps.size() * 2);
    auto put = [&out](uint32_t u) {
        out.push_back(static_cast<char>(u & 0xFF));
        out.push_back(static_cast<char>((u >> 8) & 0xFF));
    };
    for (const uint32_t cp : cps) {
        if (cp >= 0x10000) {
            const uint32_t v = cp - 0x10000;
            put(0xD800 + (v >> 10));
            put(0xDC00 + (v & 0x3FF));
        } else {
            put(cp);
        }
    }
    return out;
}

std::string temporaryNameOf(const std::string& path) {
    return path + ".tmp-" + std::to_string(static_cast<long>(::getpid()));
}

WriteResult writeSyncedFile(const std::string& path, const std::string& bytes) {
    WriteResult result;
    // O_TRUNC reuses a file left at this name, O_NOFOLLOW refuses a symbolic link there, and 0644
    // is further narrowed by the umask.
    const int fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC | O_NOFOLLOW, 0644);
    if (fd < 0) {
        result.error = "cannot create " + path + ": " + errnoText(errno);
        return result;
    }
    int err = 0;
    std::string step;
    if (!writeAll(fd, bytes, err)) {
        step = "cannot write ";
    } else if (::fsync(fd) != 0) {
        err = errno;
        step = "cannot sync ";
    }
    // A close error is reported only when no earlier step failed, so the first error is the one
    // kept.
    if (::close(fd) != 0 && step.empty()) {
        err = errno;
        step = "cannot close ";
    }
    if (!step.empty()) {
        ::unlink(path.c_str());
        result.error = step + path + ": " + errnoText(err);
        return result;
    }
    result.ok = true;
    return result;
}

void syncFolderOf(const std::string& path) {
    // Makes a rename or removal in the folder durable. The change itself is
    // done whatever this gives, so a folder that cannot be synced is no
    // failure.
    std::string folder = folderPart(path);
    // A bare name lies in the current folder.
    if (folder.empty()) folder = ".";
    const int dfd = ::open(folder.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (dfd >= 0) {
        ::fsync(dfd);
        ::close(dfd);
    }
}

std::string errnoMessage(int err) { return errnoText(err); }

WriteResult writeFileAtomic(const std::string& path, const std::string& bytes) {
    WriteResult result;
    if (path.empty()) {
        result.error = "empty file name";
        return result;
    }
    // A folder at the path is turned away before any temporary file is written.
    if (pathKind(path) == PathKind::FOLDER) {
        result.error = path + " is a folder";
        return result;
    }
    // The temporary name carries the process id, so two processes writing the same file use
    // different temporaries, and file_sets.cpp can tell a dead process's leftovers by that id.
    const std::string temp = temporaryNameOf(path);
    result = writeSyncedFile(temp, bytes);
    if (!result.ok) return result;
    // rename replaces the file in one step, so readers see either the old bytes or the new ones,
    // whole.
    if (::rename(temp.c_str(), path.c_str()) != 0) {
        const int err = errno;
        ::unlink(temp.c_str());
        return {false, "cannot replace " + path + " with " + temp + ": " + errnoText(err)};
    }
    // Syncs the folder so that the rename itself survives a crash.
    syncFolderOf(path);
    return result;
}

WriteResult writeTextFile(const std::string& path, const std::string& utf8) {
    return writeFileAtomic(path, encodeText(utf8));
}

}  // namespace platform
