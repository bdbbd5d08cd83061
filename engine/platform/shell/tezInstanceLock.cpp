#include "shell/tezInstanceLock.h"

#include "shell/tezSafeFile.h"
#include "utils/tezLog.h"
#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace tez
{
    namespace
    {
        struct sHeldLock
        {
            int fd;
            pid_t owner;
        };

        // Locks by file path. A forked child inherits the map and the open
        // files, but flock locks belong to the parent's open file
        // descriptions, so entries of another process are dropped.
        std::map<String, sHeldLock>& heldLocks()
        {
            static std::map<String, sHeldLock> locks;
            for (auto it = locks.begin(); it != locks.end();)
            {
                if (it->second.owner == getpid())
                    ++it;
                else
                {
                    close(it->second.fd);
                    it = locks.erase(it);
                }
            }
            return locks;
        }

        // Opens the regular file at _path itself, never through a link (nor
        // a pipe or device that could block or be written through); -1 when
        // something else is there.
        int openRegularFile(const String& _path, int _flags)
        {
            const int fd = open(_path.c_str(), _flags | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0600);
            struct stat info;
            if (fd >= 0 && (fstat(fd, &info) != 0 || !S_ISREG(info.st_mode)))
            {
                close(fd);
                errno = ELOOP;
                return -1;
            }
            return fd;
        }
    }

    eInstanceLock takeInstanceLock(const String& _path)
    {
        std::map<String, sHeldLock>& locks = heldLocks();
        if (locks.count(_path))
            return eInstanceLock::AlreadyOurs;

        // A link or another odd entry in the file's place is moved out of the way.
        Bool usable = true;
        const String note = makeWayForOwnFile(_path, usable);
        if (!note.empty())
            log::warning(note);
        const int fd = usable ? openRegularFile(_path, O_RDWR | O_CREAT) : -1;
        if (fd < 0)
            return eInstanceLock::Unavailable;
        if (flock(fd, LOCK_EX | LOCK_NB) != 0)
        {
            const bool busy = errno == EWOULDBLOCK;
            close(fd);
            return busy ? eInstanceLock::HeldByOther : eInstanceLock::Unavailable;
        }
        locks[_path] = sHeldLock{fd, getpid()};
        return eInstanceLock::Taken;
    }

    String readInstanceLock(const String& _path)
    {
        int fd = openRegularFile(_path, O_RDONLY);
        if (fd < 0)
            return String();
        char buffer[64];
        ssize_t count = pread(fd, buffer, sizeof(buffer), 0);
        close(fd);
        return count > 0 ? String(buffer, static_cast<size_t>(count)) : String();
    }

    Bool writeHeldInstanceLocks(const String& _text)
    {
        Bool written = true;
        for (const auto& entry : heldLocks())
        {
            const int fd = entry.second.fd;
            written = ftruncate(fd, 0) == 0 &&
                      pwrite(fd, _text.data(), _text.size(), 0) == static_cast<ssize_t>(_text.size()) &&
                      written;
        }
        return written;
    }
}
