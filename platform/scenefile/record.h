// Plain records stored as JSON objects in scene data (an entry of a catalogue
// array, a material): the record type lists its fields once, like components do.
//
//   struct Look { float shine = 0; static void describe(tw::RecordBuilder<Look>& r) { r.field("shine", &Look::shine); } };
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "codecs.h"

namespace tw {

template <class R> class RecordBuilder {
public:
    struct Field {
        std::string name;
        std::function<void(R&, const nlohmann::json&, LoadContext&)> load;
    };
    template <class V> RecordBuilder& field(std::string name, V R::*member) {
        fields.push_back({std::move(name), [member](R& r, const nlohmann::json& j, LoadContext& ctx) {
                              r.*member = Codec<V>::load(j, ctx);
                          }});
        return *this;
    }
    /// A number field that only takes values in `range`.
    template <class V> RecordBuilder& field(std::string name, V R::*member, Range range) {
        fields.push_back({std::move(name), [member, range](R& r, const nlohmann::json& j, LoadContext& ctx) {
                              const V v = Codec<V>::load(j, ctx);
                              range.check(static_cast<double>(v));
                              r.*member = v;
                          }});
        return *this;
    }
    std::vector<Field> fields;
};

template <class R> concept Record = requires(RecordBuilder<R>& b) { R::describe(b); };

template <Record R> struct Codec<R> {
    static std::string name() { return "record"; }
    static R load(const nlohmann::json& j, LoadContext& ctx) {
        static const RecordBuilder<R> table = [] {
            RecordBuilder<R> b;
            R::describe(b);
            return b;
        }();
        if (!j.is_object()) throw FieldError("expected an object of named values");
        R out{};
        for (auto it = j.begin(); it != j.end(); ++it) {
            const auto* f = find(table, it.key());
            if (!f) throw FieldError("unknown field '" + it.key() + "'");
            try {
                f->load(out, it.value(), ctx);
            } catch (const FieldError& e) {
                throw FieldError("field '" + it.key() + "': " + e.what());
            }
        }
        return out;
    }
    static std::string show(const R&) { return "record"; }

private:
    static const typename RecordBuilder<R>::Field* find(const RecordBuilder<R>& t, const std::string& key) {
        for (const auto& f : t.fields)
            if (f.name == key) return &f;
        return nullptr;
    }
};

}  // namespace tw
