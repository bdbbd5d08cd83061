#include "shell/tezInstanceLock.h"

#include <cerrno>
#include <fcntl.h>
#include <map>
#include <sys/file.h>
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
    }

    eInstanceLock takeInstanceLock(const String& _path)
    {
        std::map<String, sHeldLock>& locks = heldLocks();
        if (locks.count(_path))
            return eInstanceLock::AlreadyOurs;

        int fd = open(_path.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0600);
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
        int fd = open(_path.c_str(), O_RDONLY | O_CLOEXEC);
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
