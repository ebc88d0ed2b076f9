// TestIJobChunk: a developer test job over a query's entities in chunks on
// the job pool; its body does nothing.
#pragma once

namespace eng {
class Query;
}

class TestIJobChunk {
public:
    void Run(const eng::Query& query) const;
};
