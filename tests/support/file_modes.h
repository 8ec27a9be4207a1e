#pragma once
// File modes as the system stores them, and the usual umask for a test that checks them.

#include <QFile>
#include <QString>
#include <sys/stat.h>

namespace quorva::test {

// The permission bits of the file (0644, 0600, ...); -1 when it does not exist.
inline int fileMode(const QString& path)
{
    struct stat st {};
    return ::stat(QFile::encodeName(path).constData(), &st) == 0 ? int(st.st_mode & 0777) : -1;
}

inline bool setFileMode(const QString& path, int mode)
{
    return ::chmod(QFile::encodeName(path).constData(), mode_t(mode)) == 0;
}

// umask 022 for the scope, as most accounts have it: files would come out 0644 without care.
class UsualUmask {
public:
    UsualUmask() : previous_(::umask(022)) {}
    ~UsualUmask() { ::umask(previous_); }
    UsualUmask(const UsualUmask&) = delete;
    UsualUmask& operator=(const UsualUmask&) = delete;

private:
    mode_t previous_;
};

}  // namespace quorva::test
