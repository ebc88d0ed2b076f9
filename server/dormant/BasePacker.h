// BasePacker: no framing. Each receive is one message; a message goes out as
// its bare bytes.
#pragma once

#include "server/dormant/IPacker.h"

class BasePacker : public IPacker {
public:
    const std::optional<Bytes>& Data() const override { return data_; }
    bool IsReadCompleted() const override { return data_.has_value(); }
    bool IsWriteCompleted() override;
    bool ReadBuffer(const std::uint8_t* buffer, int& position, int endOffset, std::string* error) override;
    void Reset(std::optional<Bytes> data) override;
    void WriteBuffer(std::uint8_t* buffer, int offset, int endOffset, int& count) override;
    void ConfirmWriteLength(int& length) override;
    const Bytes& GetBuffer() override;

protected:
    std::optional<Bytes> data_;
    int _writeBufferLength = 0;
};
