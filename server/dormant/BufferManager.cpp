/*
 * Hands out fixed-size slices of one preallocated block by writing block start, offset and size
 * into an IoEventArgs. Returned offsets are reused before _currentIndex moves further into the
 * block, and mutex_ guards both. The block is never resized, so Buffer pointers stay valid as long
 * as the manager lives.
 */
#include "server/dormant/BufferManager.h"

#include "engine/log/Log.h"

BufferManager::BufferManager(int buffNum, int buffSize)
    : _bufferBlocks(static_cast<std::size_t>(buffNum) * static_cast<std::size_t>(buffSize)), _buffSize(buffSize) {}

bool BufferManager::SetBuffer(IoEventArgs& args) {
    std::lock_guard lock(mutex_);
    int offset;
    if (!_freeIndexPool.empty()) {
        offset = _freeIndexPool.back();
        _freeIndexPool.pop_back();
    } else {
        if (static_cast<std::size_t>(_currentIndex) + _buffSize > _bufferBlocks.size()) {
            eng::Log::Error("Not enough memory to use");
            return false;
        }
        offset = _currentIndex;
        _currentIndex += _buffSize;
    }
    args.Buffer = _bufferBlocks.data();
    args.Offset = offset;
    args.Count = _buffSize;
    return true;
}

void BufferManager::FreeBuffer(IoEventArgs& args) {
    // FreeBuffer clears Buffer, so a second call for the same object stops here and its offset
    // isn't pooled twice.
    if (!args.Buffer) return;
    std::lock_guard lock(mutex_);
    _freeIndexPool.push_back(args.Offset);
    args.Buffer = nullptr;
    args.Offset = 0;
    args.Count = 0;
}
