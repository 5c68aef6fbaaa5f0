#pragma once
// Published properties and the class registry.
//
// Each class describes itself once (a TClassInfo): its name, its parent's
// description, a factory, and its published properties in the order the class
// stores them. That order is the class's own: a list may interleave the
// class's properties with inherited ones (Inherit), so a layout that writes
// them in declaration order sets them in exactly that order. Every getter and
// setter calls the class's own accessors, so reading a layout goes through
// the same setters as the code.
//
// Building a description:
//
//   const TClassInfo& TMyControl::StaticClassInfo() {
//       static const TClassInfo info = [] {
//           TClassInfo c("TMyControl", &TGraphicControl::StaticClassInfo(),
//                        MakeFactory<TMyControl>());
//           c.InheritAll();                                   // Left, Top, Width, Height, Cursor, Hint
//           c.Publish(IntegerProperty("Depth", &TMyControl::Depth, &TMyControl::SetDepth));
//           c.Inherit("Visible", "visible");                  // an inherited one, renamed
//           c.Inherit("OnClick");
//           return c;
//       }();
//       return info;
//   }
//
// and register it with RegisterClass(TMyControl::StaticClassInfo()) where the
// layout reader must find it by name.
#include <any>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <utility>
#include <variant>
#include <vector>

#include "platform/Errors.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Font.h"
#include "platform/gfx/Picture.h"
#include "platform/ui/Object.h"

namespace tresilva {

class TComponent;

enum class TTypeKind : std::uint8_t {
    Integer,      // 32-bit signed (or unsigned, as the accessor takes it)
    Boolean,
    String,       // UTF-8
    Enumeration,  // ordinal; value names in Type
    Set,          // bit i = element of ordinal i; element names in Type
    Color,        // TColor
    Cursor,       // TCursor, a cursor number
    Font,         // a TFont object; its sub-properties are Name, Height, Style, Color
    Picture,      // a TPicture; sub-property Data (bitmap data, see below)
    Bitmap,       // a TBitmap; sub-property Data
    Strings,      // a list of strings
    Binary,       // a block of bytes
    Event,        // a handler, bound by name through the root's methods
    Component,    // a reference to another component (by name in layouts)
};

using TBytes = std::vector<std::uint8_t>;
using TStringVector = std::vector<std::string>;

// An enumeration's value names, ordinal 0 first; also the element type of a set.
struct TEnumType {
    std::string Name;
    std::vector<std::string> Values;
    // Ordinal of a value name, matched without regard to case; -1 when unknown.
    int ValueOf(std::string_view name) const;
    // Name of an ordinal; empty when out of range.
    std::string NameOf(std::int64_t ordinal) const;
};

// A property name, kind or handler that does not fit.
class EPropertyError : public Exception {
public:
    using Exception::Exception;
};

// The accessors of each kind of property, one alternative of TPropAccess.
// Getters take a non-const object: a few reads have effects of their own.

// Integer, Boolean, Enumeration, Set, Color, Cursor: an ordinal value.
struct TOrdinalAccess {
    TTypeKind Kind = TTypeKind::Integer;  // one of the six above
    const TEnumType* Type = nullptr;      // the value names of an Enumeration or the elements of a Set
    std::function<std::int64_t(TObject&)> Get;
    std::function<void(TObject&, std::int64_t)> Set;
};

// A property of one value type: String (UTF-8), Strings, Binary, Component.
template <class T, TTypeKind K>
struct TValueAccess {
    static constexpr TTypeKind Kind = K;
    std::function<T(TObject&)> Get;
    std::function<void(TObject&, const T&)> Set;
};
using TStringAccess = TValueAccess<std::string, TTypeKind::String>;
using TStringsAccess = TValueAccess<TStringVector, TTypeKind::Strings>;
using TBinaryAccess = TValueAccess<TBytes, TTypeKind::Binary>;
using TComponentAccess = TValueAccess<TComponent*, TTypeKind::Component>;

// Picture and Bitmap: read in place, set by copy.
template <class T, TTypeKind K>
struct TObjectAccess {
    static constexpr TTypeKind Kind = K;
    std::function<const T&(TObject&)> Get;
    std::function<void(TObject&, const T&)> Set;
};
using TPictureAccess = TObjectAccess<TPicture, TTypeKind::Picture>;
using TBitmapAccess = TObjectAccess<TBitmap, TTypeKind::Bitmap>;

// Font: the object's own font, into which the sub-properties write.
struct TFontAccess {
    static constexpr TTypeKind Kind = TTypeKind::Font;
    std::function<TFont&(TObject&)> FontOf;
};

// Event: bound to a std::any holding the event's own std::function type.
struct TEventAccess {
    static constexpr TTypeKind Kind = TTypeKind::Event;
    std::function<void(TObject&, const std::any&)> Set;
    std::function<bool(TObject&)> Assigned;
};

using TPropAccess = std::variant<TOrdinalAccess, TStringAccess, TStringsAccess, TBinaryAccess, TFontAccess,
                                 TPictureAccess, TBitmapAccess, TEventAccess, TComponentAccess>;

// One property: its name and the accessors of its kind, and nothing else.
struct TPropInfo {
    std::string Name;
    TPropAccess Access;

    TTypeKind Kind() const;
    // An ordinal property's value names; null for any other.
    const TEnumType* Type() const;
    // The accessors, when the property is of that kind; null otherwise.
    template <class A>
    const A* As() const {
        return std::get_if<A>(&Access);
    }

    // Through the accessors of the property's kind; EPropertyError for a
    // property of another kind.
    std::int64_t GetOrd(TObject& object) const;
    void SetOrd(TObject& object, std::int64_t value) const;
    std::string GetStr(TObject& object) const;
    void SetStr(TObject& object, const std::string& value) const;
    TStringVector GetStrings(TObject& object) const;
    void SetStrings(TObject& object, const TStringVector& value) const;
    TBytes GetBytes(TObject& object) const;
    void SetBytes(TObject& object, const TBytes& value) const;
    void SetPicture(TObject& object, const TPicture& value) const;
    void SetBitmap(TObject& object, const TBitmap& value) const;
    void SetEvent(TObject& object, const std::any& handler) const;
    bool EventAssigned(TObject& object) const;
    void SetComponent(TObject& object, TComponent* value) const;
};

using TComponentFactory = std::function<TComponent*(TComponent* owner)>;

class TClassInfo {
public:
    TClassInfo(std::string name, const TClassInfo* parent, TComponentFactory factory = {});

    const std::string& Name() const { return name_; }
    const TClassInfo* Parent() const { return parent_; }
    // Creates an instance owned by `owner`; throws EPropertyError for an abstract class.
    TComponent* Create(TComponent* owner) const;
    bool Creatable() const { return static_cast<bool>(factory_); }
    bool InheritsFrom(const TClassInfo& other) const;

    // The published properties, in stored order.
    const std::vector<TPropInfo>& Published() const { return published_; }
    // A published property by name (without regard to case), or null.
    const TPropInfo* FindPublished(std::string_view name) const;
    // Any property this class or an ancestor declared, published or not, or null.
    const TPropInfo* FindDeclared(std::string_view name) const;

    // Building (only while the description is made):
    // declares and publishes a property of this class, at the end of the list;
    TClassInfo& Publish(TPropInfo property);
    // declares a property that descendants may publish, without publishing it;
    TClassInfo& Declare(TPropInfo property);
    // publishes an ancestor's declared property here, optionally under another
    // name (a name that differs only in case, as "visible");
    TClassInfo& Inherit(std::string_view name, std::string_view publishedName = {});
    // publishes the parent's whole published list, in its order.
    TClassInfo& InheritAll();

private:
    std::string name_;
    const TClassInfo* parent_;
    TComponentFactory factory_;
    std::vector<TPropInfo> published_;
    std::vector<TPropInfo> declared_;
};

// Registers a class under its name, so a layout can create it by name;
// registering the same description again does nothing.
void RegisterClass(const TClassInfo& info);
// A registered class by name (without regard to case), or null.
const TClassInfo* FindClass(std::string_view name);

// Looks up a property of an object's class by name. A dotted name reaches a
// sub-property: "Font.Name", "Font.Height", "Font.Style", "Font.Color" on a
// font property, "Data" on a picture or bitmap property (Binary: a 32-bit
// little-endian byte count N, then a whole BMP file of N bytes; a bad block
// gives EInvalidGraphic and leaves the property as it was). Returns nullopt
// when there is no such published property.
std::optional<TPropInfo> ResolveProperty(const TClassInfo& info, std::string_view name);
// As ResolveProperty on the object's class, throwing EPropertyError when missing.
TPropInfo GetProperty(TObject& object, std::string_view name);

// Convenience access by name, through the class's own accessors. They throw
// EPropertyError for a missing property or one of another kind.
std::int64_t GetOrdProp(TObject& object, std::string_view name);
void SetOrdProp(TObject& object, std::string_view name, std::int64_t value);
std::string GetStrProp(TObject& object, std::string_view name);
void SetStrProp(TObject& object, std::string_view name, const std::string& value);
// Sets an enumeration by its value name.
void SetEnumProp(TObject& object, std::string_view name, std::string_view valueName);
// Binds an event property to `handler` (std::any holding the event's std::function type).
void SetEventProp(TObject& object, std::string_view name, const std::any& handler);

// The Data block of a bitmap property: 32-bit little-endian length, then the BMP file.
TBitmap BitmapFromDataBlock(const TBytes& block);
TBytes BitmapToDataBlock(const TBitmap& bitmap);

// --- typed builders over member functions -------------------------------------

namespace detail {
template <class C>
C& As(TObject& object) {
    if (auto* p = dynamic_cast<C*>(&object)) return *p;
    throw EPropertyError("Objet de classe '" + object.ClassName() + "' sans cette propri\xC3\xA9t\xC3\xA9");
}
}  // namespace detail

// An ordinal property (Integer, Boolean, Enumeration, Set, Color, Cursor).
// `get` is any member callable returning a value convertible to int64.
template <class C, class G, class A>
TPropInfo OrdinalProperty(std::string name, TTypeKind kind, G get, void (C::*set)(A),
                          const TEnumType* type = nullptr) {
    using V = std::remove_cvref_t<A>;
    return {std::move(name),
            TOrdinalAccess{kind, type,
                           [get](TObject& o) { return static_cast<std::int64_t>(std::invoke(get, detail::As<C>(o))); },
                           [set](TObject& o, std::int64_t v) { (detail::As<C>(o).*set)(static_cast<V>(v)); }}};
}

template <class C, class G, class A>
TPropInfo IntegerProperty(std::string name, G get, void (C::*set)(A)) {
    return OrdinalProperty(std::move(name), TTypeKind::Integer, get, set);
}
template <class C, class G, class A>
TPropInfo BooleanProperty(std::string name, G get, void (C::*set)(A)) {
    return OrdinalProperty(std::move(name), TTypeKind::Boolean, get, set);
}
template <class C, class G, class A>
TPropInfo EnumProperty(std::string name, const TEnumType& type, G get, void (C::*set)(A)) {
    return OrdinalProperty(std::move(name), TTypeKind::Enumeration, get, set, &type);
}
template <class C, class G, class A>
TPropInfo SetProperty(std::string name, const TEnumType& elements, G get, void (C::*set)(A)) {
    return OrdinalProperty(std::move(name), TTypeKind::Set, get, set, &elements);
}
template <class C, class G, class A>
TPropInfo ColorProperty(std::string name, G get, void (C::*set)(A)) {
    return OrdinalProperty(std::move(name), TTypeKind::Color, get, set);
}
template <class C, class G, class A>
TPropInfo CursorProperty(std::string name, G get, void (C::*set)(A)) {
    return OrdinalProperty(std::move(name), TTypeKind::Cursor, get, set);
}

template <class C, class G, class A>
TPropInfo StringProperty(std::string name, G get, void (C::*set)(A)) {
    return {std::move(name),
            TStringAccess{[get](TObject& o) { return std::string(std::invoke(get, detail::As<C>(o))); },
                          [set](TObject& o, const std::string& v) { (detail::As<C>(o).*set)(v); }}};
}

template <class C, class G, class A>
TPropInfo StringsProperty(std::string name, G get, void (C::*set)(A)) {
    return {std::move(name),
            TStringsAccess{[get](TObject& o) { return TStringVector(std::invoke(get, detail::As<C>(o))); },
                           [set](TObject& o, const TStringVector& v) { (detail::As<C>(o).*set)(v); }}};
}

template <class C, class G, class A>
TPropInfo BinaryProperty(std::string name, G get, void (C::*set)(A)) {
    return {std::move(name),
            TBinaryAccess{[get](TObject& o) { return TBytes(std::invoke(get, detail::As<C>(o))); },
                          [set](TObject& o, const TBytes& v) { (detail::As<C>(o).*set)(v); }}};
}

// A font property: `fontOf` gives the object's own font, into which the
// sub-properties write (so its change notification runs as in the code).
template <class C, class F>
TPropInfo FontProperty(std::string name, F fontOf) {
    return {std::move(name),
            TFontAccess{[fontOf](TObject& o) -> TFont& { return std::invoke(fontOf, detail::As<C>(o)); }}};
}

template <class C, class G, class A>
TPropInfo PictureProperty(std::string name, G get, void (C::*set)(A)) {
    return {std::move(name),
            TPictureAccess{[get](TObject& o) -> const TPicture& { return std::invoke(get, detail::As<C>(o)); },
                           [set](TObject& o, const TPicture& v) { (detail::As<C>(o).*set)(v); }}};
}

template <class C, class G, class A>
TPropInfo BitmapProperty(std::string name, G get, void (C::*set)(A)) {
    return {std::move(name),
            TBitmapAccess{[get](TObject& o) -> const TBitmap& { return std::invoke(get, detail::As<C>(o)); },
                          [set](TObject& o, const TBitmap& v) { (detail::As<C>(o).*set)(v); }}};
}

// An event property over a setter taking the event type (a std::function) and
// a getter returning it. The handler given by name must hold exactly that type.
template <class C, class G, class A>
TPropInfo EventProperty(std::string name, G get, void (C::*set)(A)) {
    using E = std::remove_cvref_t<A>;
    auto bind = [set, name](TObject& o, const std::any& handler) {
        if (!handler.has_value()) {
            (detail::As<C>(o).*set)(E{});
            return;
        }
        const E* f = std::any_cast<E>(&handler);
        if (!f) throw EPropertyError("Gestionnaire de type incorrect pour " + name);
        (detail::As<C>(o).*set)(*f);
    };
    auto assigned = [get](TObject& o) { return static_cast<bool>(std::invoke(get, detail::As<C>(o))); };
    return {name, TEventAccess{std::move(bind), std::move(assigned)}};
}

template <class C, class G, class A>
TPropInfo ComponentProperty(std::string name, G get, void (C::*set)(A)) {
    return {std::move(name),
            TComponentAccess{[get](TObject& o) -> TComponent* { return std::invoke(get, detail::As<C>(o)); },
                             [set](TObject& o, TComponent* v) { (detail::As<C>(o).*set)(v); }}};
}

// A factory `new C(owner)` for a class whose constructor takes its owner.
template <class C>
TComponentFactory MakeFactory() {
    return [](TComponent* owner) -> TComponent* { return new C(owner); };
}

}  // namespace tresilva
