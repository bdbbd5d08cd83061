/*
 * Collects generators and runs them in parallel to fill the staging folder. Registration rejects
 * bad entries early, so the workers can assume a callable and a distinct pack and path. Generation
 * first clears the pack folders, then creates the sub-folders, then lets the workers claim entries
 * through a shared atomic index. The calling thread works too, and joins the others before it
 * reports a failure.
 */
#include "cGeneratorRegistry.h"

#include "fileIo.h"

#include <sched.h>

#include <algorithm>
#include <atomic>
#include <exception>
#include <mutex>
#include <set>
#include <stdexcept>
#include <thread>

namespace fs = std::filesystem;

namespace assetgen
{
    namespace
    {
        // The cores this process may run on (a taskset narrows them), at least one.
        unsigned usableCores()
        {
            cpu_set_t cores;
            if (sched_getaffinity(0, sizeof(cores), &cores) == 0)
                return unsigned(std::max(1, CPU_COUNT(&cores)));
            // hardware_concurrency may return 0 when the count is unknown.
            return std::max(1u, std::thread::hardware_concurrency());
        }
    }

    const std::vector<std::string>& cGeneratorRegistry::packNames()
    {
        static const std::vector<std::string> names = {"engine", "game", "sounds"};
        return names;
    }

    void cGeneratorRegistry::add(sGenerator _generator)
    {
        const std::vector<std::string>& packs = packNames();
        if (std::find(packs.begin(), packs.end(), _generator.pack) == packs.end())
            throw std::invalid_argument("unknown pack '" + _generator.pack + "'");
        if (!_generator.make)
            throw std::invalid_argument("no content for '" + _generator.path + "'");
        // Two entries with the same target would let two workers write one file at once.
        for (const sGenerator& known : mGenerators)
            if (known.pack == _generator.pack && known.path == _generator.path)
                throw std::invalid_argument("'" + _generator.path + "' is generated twice for pack '" +
                                            _generator.pack + "'");
        mGenerators.push_back(std::move(_generator));
    }

    void cGeneratorRegistry::generate(const fs::path& _staging) const
    {
        for (const std::string& pack : packNames())
        {
            fs::remove_all(_staging / pack);
            fs::create_directories(_staging / pack);
        }
        // Every folder first, so that the workers below only write files.
        std::set<fs::path> folders;
        for (const sGenerator& generator : mGenerators)
            folders.insert((_staging / generator.pack / generator.path).parent_path());
        for (const fs::path& folder : folders)
            fs::create_directories(folder);

        // The files are made side by side, one worker a core: each generator
        // makes its file from its own description alone. The first failure
        // stops the workers taking more and is thrown once all have ended.
        std::atomic<size_t> next{0};
        std::exception_ptr failure;
        std::mutex failureLock;
        const auto work = [&] {
            // The atomic increment hands each index to a single worker, whichever thread asks
            // first.
            for (size_t index = next++; index < mGenerators.size(); index = next++)
            {
                const sGenerator& generator = mGenerators[index];
                try
                {
                    writeFile(_staging / generator.pack / generator.path, generator.make());
                }
                catch (...)
                {
                    const std::lock_guard<std::mutex> lock(failureLock);
                    if (!failure)
                        failure = std::current_exception();
                    // Moving the index to the end makes every later claim fall outside the list.
                    // Files already being made are still finished.
                    next = mGenerators.size();
                }
            }
        };
        std::vector<std::thread> workers;
        // Counts from 1 because the calling thread is a worker itself: 8 cores and 3 generators
        // start 2 threads. With no generators none start, and work() returns at once.
        for (unsigned core = 1; core < std::min<size_t>(usableCores(), mGenerators.size()); ++core)
            workers.emplace_back(work);
        work();
        for (std::thread& worker : workers)
            worker.join();
        // Read without the lock, since the joined workers can no longer write it.
        if (failure)
            std::rethrow_exception(failure);
    }
}
