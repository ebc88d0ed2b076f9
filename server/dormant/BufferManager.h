// BufferManager: one byte block cut into equal slices for the I/O objects,
// so a running connection never allocates for I/O. Thread-safe.
#pragma once

#include "server/dormant/IoEventArgs.h"

#include <mutex>
#include <vector>

class BufferManager {
public:
    BufferManager(int buffNum, int buffSize);

    // Gives `args` a free slice; false (with "Not enough memory to use" on the
    // log) when the block has none left.
    bool SetBuffer(IoEventArgs& args);
    void FreeBuffer(IoEventArgs& args);

private:
    std::vector<std::uint8_t> _bufferBlocks;
    int _buffSize;
    std::mutex mutex_;
    std::vector<int> _freeIndexPool;
    int _currentIndex = 0;
};
