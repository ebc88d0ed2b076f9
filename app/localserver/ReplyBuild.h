// Small helpers for filling reply records: shared lists from stored rows, and
// a body record written as the JSON the client's mapper reads.
#pragma once

#include "engine/json/JsonMapper.h"

#include <nlohmann/json.hpp>

#include <initializer_list>
#include <memory>
#include <vector>

class ReplyBuild {
public:
    template <class T>
    static eng::List<eng::Shared<T>> Shared(const std::vector<T>& values) {
        auto list = std::make_shared<std::vector<eng::Shared<T>>>();
        for (const T& v : values) list->push_back(std::make_shared<T>(v));
        return list;
    }

    template <class T>
    static eng::List<T> Values(std::vector<T> values) {
        return std::make_shared<std::vector<T>>(std::move(values));
    }

    template <class Body>
    static nlohmann::json Json(const Body& body) {
        return eng::JsonMapper::ToTree(body);
    }

    // The body of a reply the client does not read.
    static nlohmann::json Empty() { return nlohmann::json::object(); }
};
