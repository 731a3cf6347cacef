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
    /// A number that must lie in [lo, hi]; anything else is refused at load.
    template <class V> RecordBuilder& field(std::string name, V R::*member, V lo, V hi) {
        fields.push_back({std::move(name), [member, lo, hi](R& r, const nlohmann::json& j, LoadContext& ctx) {
                              const V v = Codec<V>::load(j, ctx);
                              if (!(v >= lo && v <= hi))
                                  throw FieldError(Codec<V>::show(v) + " is not between " + Codec<V>::show(lo) + " and " +
                                                   Codec<V>::show(hi));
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
