/*
 * Implements property descriptions and the class registry. Each TPropInfo holds one alternative of
 * the accessor variant, and its typed Get/Set methods reach it through AccessOf, which throws
 * EPropertyError on a kind mismatch. TClassInfo keeps two lists. declared_ holds what descendants
 * may Inherit by name, found up the parent chain. published_ holds what lookups by name see, in
 * stored order. ResolveProperty splits a dotted name and builds Font and Data sub-properties on
 * request; the Data ones convert between a bitmap and a length-prefixed block.
 */
#include "platform/ui/Properties.h"

#include "platform/gfx/LittleEndian.h"

#include <algorithm>
#include <limits>

#include "platform/data/AsciiCase.h"

namespace tresilva {

namespace {

// A linear search that ignores case; among duplicate names, the first in the list wins.
const TPropInfo* FindIn(const std::vector<TPropInfo>& list, std::string_view name) {
    for (const auto& p : list) {
        if (SameText(p.Name, name)) return &p;
    }
    return nullptr;
}

// Holds pointers only, so each registered description must outlive its lookups; the static
// descriptions built in StaticClassInfo do.
std::vector<const TClassInfo*>& Registry() {
    static std::vector<const TClassInfo*> classes;
    return classes;
}

const TEnumType& FontStyleType() {
    static const TEnumType type{"TFontStyle", {"fsBold", "fsItalic", "fsUnderline", "fsStrikeOut"}};
    return type;
}

std::string KindMismatch(std::string_view name) {
    return "La propri\xC3\xA9t\xC3\xA9 '" + std::string(name) + "' n'est pas de ce type";
}

// The font sub-property `sub` of a font property.
std::optional<TPropInfo> FontSubProperty(const std::string& owner, const TFontAccess& font, std::string_view sub) {
    auto fontOf = font.FontOf;
    const std::string name = owner + "." + std::string(sub);
    if (SameText(sub, "Name")) {
        return TPropInfo{name, TStringAccess{[fontOf](TObject& o) { return fontOf(o).Name(); },
                                             [fontOf](TObject& o, const std::string& v) { fontOf(o).SetName(v); }}};
    }
    if (SameText(sub, "Height")) {
        return TPropInfo{name, TOrdinalAccess{TTypeKind::Integer, nullptr,
                                              [fontOf](TObject& o) { return std::int64_t{fontOf(o).Height()}; },
                                              [fontOf](TObject& o, std::int64_t v) { fontOf(o).SetHeight(static_cast<int>(v)); }}};
    }
    if (SameText(sub, "Style")) {
        return TPropInfo{name, TOrdinalAccess{TTypeKind::Set, &FontStyleType(),
                                              [fontOf](TObject& o) { return std::int64_t{fontOf(o).Style()}; },
                                              [fontOf](TObject& o, std::int64_t v) {
                                                  // Only the low four bits, one per FontStyleType
                                                  // element, reach SetStyle.
                                                  fontOf(o).SetStyle(static_cast<TFontStyles>(v & 0x0F));
                                              }}};
    }
    if (SameText(sub, "Color")) {
        return TPropInfo{name, TOrdinalAccess{TTypeKind::Color, nullptr,
                                              [fontOf](TObject& o) { return std::int64_t{fontOf(o).Color()}; },
                                              [fontOf](TObject& o, std::int64_t v) { fontOf(o).SetColor(static_cast<TColor>(v)); }}};
    }
    return std::nullopt;
}

// The Data sub-property of a bitmap property.
TPropInfo DataSubProperty(const std::string& owner, const TBitmapAccess& bitmap) {
    auto get = bitmap.Get;
    auto set = bitmap.Set;
    return {owner + ".Data", TBinaryAccess{[get](TObject& o) { return BitmapToDataBlock(get(o)); },
                                           [set](TObject& o, const TBytes& v) { set(o, BitmapFromDataBlock(v)); }}};
}

// The Data sub-property of a picture property.
TPropInfo DataSubProperty(const std::string& owner, const TPictureAccess& picture) {
    auto get = picture.Get;
    auto set = picture.Set;
    // Data reads a picture's bitmap and writes back a new picture that holds only the decoded
    // bitmap.
    return {owner + ".Data", TBinaryAccess{[get](TObject& o) { return BitmapToDataBlock(get(o).Bitmap()); },
                                           [set](TObject& o, const TBytes& v) {
                                               TPicture p;
                                               p.SetBitmap(BitmapFromDataBlock(v));
                                               set(o, p);
                                           }}};
}

// The accessors of kind A of a property, or EPropertyError when it has another kind.
template <class A>
const A& AccessOf(const TPropInfo& p) {
    if (const A* access = p.As<A>()) return *access;
    throw EPropertyError(KindMismatch(p.Name));
}

}  // namespace

// The first matching name gives its index, so a duplicated value name maps only to its first
// ordinal.
int TEnumType::ValueOf(std::string_view name) const {
    for (std::size_t i = 0; i < Values.size(); ++i) {
        if (SameText(Values[i], name)) return static_cast<int>(i);
    }
    return -1;
}

std::string TEnumType::NameOf(std::int64_t ordinal) const {
    // Example: for a four-value type, -1 and 4 both give an empty name.
    if (ordinal < 0 || ordinal >= static_cast<std::int64_t>(Values.size())) return {};
    return Values[static_cast<std::size_t>(ordinal)];
}

TTypeKind TPropInfo::Kind() const {
    // Every alternative has a Kind member; it is a stored field only in TOrdinalAccess and a
    // constant in all the others.
    return std::visit([](const auto& access) -> TTypeKind { return access.Kind; }, Access);
}

const TEnumType* TPropInfo::Type() const {
    const auto* ordinal = As<TOrdinalAccess>();
    return ordinal ? ordinal->Type : nullptr;
}

std::int64_t TPropInfo::GetOrd(TObject& o) const { return AccessOf<TOrdinalAccess>(*this).Get(o); }
void TPropInfo::SetOrd(TObject& o, std::int64_t v) const { AccessOf<TOrdinalAccess>(*this).Set(o, v); }
std::string TPropInfo::GetStr(TObject& o) const { return AccessOf<TStringAccess>(*this).Get(o); }
void TPropInfo::SetStr(TObject& o, const std::string& v) const { AccessOf<TStringAccess>(*this).Set(o, v); }
TStringVector TPropInfo::GetStrings(TObject& o) const { return AccessOf<TStringsAccess>(*this).Get(o); }
void TPropInfo::SetStrings(TObject& o, const TStringVector& v) const { AccessOf<TStringsAccess>(*this).Set(o, v); }
TBytes TPropInfo::GetBytes(TObject& o) const { return AccessOf<TBinaryAccess>(*this).Get(o); }
void TPropInfo::SetBytes(TObject& o, const TBytes& v) const { AccessOf<TBinaryAccess>(*this).Set(o, v); }
// SetPicture and SetBitmap call only the setter; their getters return references and are reached
// through As.
void TPropInfo::SetPicture(TObject& o, const TPicture& v) const { AccessOf<TPictureAccess>(*this).Set(o, v); }
void TPropInfo::SetBitmap(TObject& o, const TBitmap& v) const { AccessOf<TBitmapAccess>(*this).Set(o, v); }
void TPropInfo::SetEvent(TObject& o, const std::any& h) const { AccessOf<TEventAccess>(*this).Set(o, h); }
bool TPropInfo::EventAssigned(TObject& o) const { return AccessOf<TEventAccess>(*this).Assigned(o); }
void TPropInfo::SetComponent(TObject& o, TComponent* v) const { AccessOf<TComponentAccess>(*this).Set(o, v); }

TClassInfo::TClassInfo(std::string name, const TClassInfo* parent, TComponentFactory factory)
    : name_(std::move(name)), parent_(parent), factory_(std::move(factory)) {}

TComponent* TClassInfo::Create(TComponent* owner) const {
    if (!factory_) throw EPropertyError("La classe '" + name_ + "' ne peut pas \xC3\xAAtre cr\xC3\xA9\xC3\xA9" "e");
    return factory_(owner);
}

// The walk starts at this class, so a class counts as inheriting from itself.
bool TClassInfo::InheritsFrom(const TClassInfo& other) const {
    for (const TClassInfo* c = this; c; c = c->parent_) {
        if (c == &other) return true;
    }
    return false;
}

const TPropInfo* TClassInfo::FindPublished(std::string_view name) const { return FindIn(published_, name); }

// This class is searched first and then each ancestor, so the nearest declaration of a name wins.
const TPropInfo* TClassInfo::FindDeclared(std::string_view name) const {
    for (const TClassInfo* c = this; c; c = c->parent_) {
        if (const TPropInfo* p = FindIn(c->declared_, name)) return p;
    }
    return nullptr;
}

// A published property is also declared, so descendants can Inherit it, and each list holds its
// own copy.
TClassInfo& TClassInfo::Publish(TPropInfo property) {
    declared_.push_back(property);
    published_.push_back(std::move(property));
    return *this;
}

TClassInfo& TClassInfo::Declare(TPropInfo property) {
    declared_.push_back(std::move(property));
    return *this;
}

// The search starts at the parent, so a class cannot inherit its own declarations. The copy keeps
// the parent's accessors; only the name that lookups match changes.
TClassInfo& TClassInfo::Inherit(std::string_view name, std::string_view publishedName) {
    const TPropInfo* p = parent_ ? parent_->FindDeclared(name) : nullptr;
    if (!p) throw EPropertyError("La classe '" + name_ + "' n'h\xC3\xA9rite pas de propri\xC3\xA9t\xC3\xA9 '" + std::string(name) + "'");
    TPropInfo copy = *p;
    if (!publishedName.empty()) copy.Name = std::string(publishedName);
    published_.push_back(std::move(copy));
    return *this;
}

TClassInfo& TClassInfo::InheritAll() {
    // Appends the parent's published list as it stands, so calling this before Publish or Inherit
    // puts the inherited properties first. declared_ is left alone because FindDeclared already
    // reaches the parent.
    if (parent_) published_.insert(published_.end(), parent_->published_.begin(), parent_->published_.end());
    return *this;
}

void RegisterClass(const TClassInfo& info) {
    auto& classes = Registry();
    // The same object is a no-op. Another object with the same name takes the earlier one's slot,
    // which keeps registration order.
    for (const TClassInfo*& c : classes) {
        if (c == &info) return;
        if (SameText(c->Name(), info.Name())) {
            c = &info;  // a later description of the same name replaces the earlier
            return;
        }
    }
    classes.push_back(&info);
}

const TClassInfo* FindClass(std::string_view name) {
    for (const TClassInfo* c : Registry()) {
        if (SameText(c->Name(), name)) return c;
    }
    return nullptr;
}

// Only the first dot splits the name. "Font.Name" gives owner Font and sub Name, but "A.B.C" asks
// for sub "B.C", which no branch matches. The owner must be a published property.
std::optional<TPropInfo> ResolveProperty(const TClassInfo& info, std::string_view name) {
    const auto dot = name.find('.');
    if (dot == std::string_view::npos) {
        if (const TPropInfo* p = info.FindPublished(name)) return *p;
        return std::nullopt;
    }
    const TPropInfo* owner = info.FindPublished(name.substr(0, dot));
    if (!owner) return std::nullopt;
    const std::string_view sub = name.substr(dot + 1);
    if (const auto* font = owner->As<TFontAccess>()) return FontSubProperty(owner->Name, *font, sub);
    // An owner that is not a font accepts only the sub name Data, and only when the owner is a
    // bitmap or a picture.
    if (!SameText(sub, "Data")) return std::nullopt;
    if (const auto* bitmap = owner->As<TBitmapAccess>()) return DataSubProperty(owner->Name, *bitmap);
    if (const auto* picture = owner->As<TPictureAccess>()) return DataSubProperty(owner->Name, *picture);
    return std::nullopt;
}

TPropInfo GetProperty(TObject& object, std::string_view name) {
    auto p = ResolveProperty(object.ClassInfo(), name);
    if (!p) {
        throw EPropertyError("Propri\xC3\xA9t\xC3\xA9 '" + std::string(name) + "' inexistante dans la classe '" +
                             object.ClassName() + "'");
    }
    return std::move(*p);
}

std::int64_t GetOrdProp(TObject& object, std::string_view name) { return GetProperty(object, name).GetOrd(object); }

void SetOrdProp(TObject& object, std::string_view name, std::int64_t value) {
    GetProperty(object, name).SetOrd(object, value);
}

std::string GetStrProp(TObject& object, std::string_view name) { return GetProperty(object, name).GetStr(object); }

void SetStrProp(TObject& object, std::string_view name, const std::string& value) {
    GetProperty(object, name).SetStr(object, value);
}

// The property must be an Enumeration with a value list. An unknown value name throws before the
// setter runs, so the object keeps its value.
void SetEnumProp(TObject& object, std::string_view name, std::string_view valueName) {
    const TPropInfo p = GetProperty(object, name);
    const TOrdinalAccess& access = AccessOf<TOrdinalAccess>(p);
    if (access.Kind != TTypeKind::Enumeration || !access.Type) throw EPropertyError(KindMismatch(name));
    const int ordinal = access.Type->ValueOf(valueName);
    if (ordinal < 0) {
        throw EPropertyError("Valeur '" + std::string(valueName) + "' inconnue pour la propri\xC3\xA9t\xC3\xA9 '" +
                             std::string(name) + "'");
    }
    access.Set(object, ordinal);
}

void SetEventProp(TObject& object, std::string_view name, const std::any& handler) {
    GetProperty(object, name).SetEvent(object, handler);
}

// The prefix must equal exactly the number of bytes after it. For a 314-byte block, the prefix
// must read 310, and bytes 4..313 are decoded.
TBitmap BitmapFromDataBlock(const TBytes& block) {
    const TLittleEndianBytes in(block);
    if (!in.Has(0, 4)) throw EInvalidGraphic();
    const std::uint32_t n = in.U32(0);
    if (n != block.size() - 4) throw EInvalidGraphic();
    if (n == 0) return TBitmap();  // what an empty bitmap writes
    return TBitmap::FromBmpBytes(std::span<const std::uint8_t>(block.data() + 4, n));
}

TBytes BitmapToDataBlock(const TBitmap& bitmap) {
    // A file longer than 32 bits can count throws instead of truncating the prefix.
    const std::vector<std::uint8_t> file = bitmap.Empty() ? std::vector<std::uint8_t>{} : bitmap.ToBmpBytes();
    if (file.size() > std::numeric_limits<std::uint32_t>::max()) throw EInvalidGraphic();
    const auto n = static_cast<std::uint32_t>(file.size());
    TBytes block(file.size() + 4);
    // The length is written low byte first: 310 (0x136) becomes 0x36, 0x01, 0x00, 0x00.
    for (int i = 0; i < 4; ++i) block[static_cast<std::size_t>(i)] = static_cast<std::uint8_t>(n >> (8 * i));
    std::copy(file.begin(), file.end(), block.begin() + 4);
    return block;
}

}  // namespace tresilva
