// Text on a canvas: measuring and DrawText. Lines are laid out here, with
// Qt's font metrics; Qt rasterises each line into a coverage image of the
// visible part of the rectangle, which is then blended onto the surface in
// the font's colour. Nothing is written outside that visible part.
#include <QFontMetrics>
#include <QHash>
#include <QImage>
#include <QPainter>
#include <QString>
#include <algorithm>
#include <tuple>
#include <unordered_map>
#include <vector>

#include "core/Text.h"
#include "platform/gfx/Bitmap.h"
#include "platform/gfx/Canvas.h"
#include "platform/gfx/GuiApplication.h"
#include "platform/gfx/QtFont.h"

namespace tresilva {

std::string DrawTextBuffer(const std::string& text) {
    return core::Utf8Prefix(std::string_view(text).substr(0, text.find('\0')), kMaxDrawnCharacters);
}

namespace {

// One displayed line: its characters and which of them carry the accelerator underline.
struct Line {
    QString text;
    std::vector<bool> underlined;
};

bool IsBlank(QChar c) { return c == u' ' || c == u'\t'; }

// Lines of text, by font and text: their advance, and the coverage of their
// glyphs as Qt rasterises them. A figure is shown by several passes of one text
// (a raised label's relief) and by a measurement before its drawing, and typing
// then erasing shows the same figures again; each is laid out once. Both
// start again from empty when full rather than grow.
constexpr qsizetype kMaxRememberedLines = 1024;

// What of a font changes a line's glyphs: the fonts made by ToQFont differ only
// in face, pixel size and style.
QString LineKey(const QFont& font, const QString& text) {
    QString key = font.family();
    key += QChar(0x1F);
    key += QChar(static_cast<char16_t>(font.pixelSize()));
    key += QChar(static_cast<char16_t>(font.bold() | font.italic() << 1 | font.underline() << 2 | font.strikeOut() << 3));
    key += text;
    return key;
}

// Advance of a line without tabs, as QFontMetrics gives it.
int LineAdvance(const QFont& font, const QFontMetrics& fm, const QString& text) {
    static QHash<QString, int> advances;
    QString key = LineKey(font, text);
    if (auto it = advances.constFind(key); it != advances.cend()) return *it;
    if (advances.size() >= kMaxRememberedLines) advances.clear();
    const int advance = fm.horizontalAdvance(text);
    advances.insert(std::move(key), advance);
    return advance;
}

// The coverage (0-255) of one drawn line, cropped to the pixels it touches,
// placed from the line's left end and top.
struct LineImage {
    int left = 0;
    int top = 0;
    int width = 0;
    int height = 0;
    std::vector<std::uint8_t> alpha;
};

// Draws the line once at a margin inside a scratch image; a line whose glyphs
// reach the margin's edge is not kept (nullptr), and is drawn directly.
const LineImage* CachedLine(const QFont& font, const QFontMetrics& fm, const QString& text) {
    static QHash<QString, LineImage> lines;
    QString key = LineKey(font, text);
    if (auto it = lines.constFind(key); it != lines.cend()) return &*it;
    const int pad = fm.height() / 2 + 2;
    const int width = LineAdvance(font, fm, text) + 2 * pad;
    const int height = fm.height() + 2 * pad;
    QImage scratch(width, height, QImage::Format_ARGB32_Premultiplied);
    if (scratch.isNull()) return nullptr;
    scratch.fill(Qt::transparent);
    {
        QPainter painter(&scratch);
        painter.setFont(font);
        painter.setPen(Qt::white);
        painter.drawText(QPoint(pad, pad + fm.ascent()), text);
    }
    // Premultiplied white: a pixel is drawn exactly when it is not zero.
    const auto row = [&](int y) { return reinterpret_cast<const QRgb*>(scratch.constScanLine(y)); };
    const auto rowEmpty = [&](int y) {
        const QRgb* r = row(y);
        return std::all_of(r, r + width, [](QRgb p) { return p == 0; });
    };
    int y0 = 0, y1 = height - 1;
    while (y0 < height && rowEmpty(y0)) ++y0;
    LineImage image;
    if (y0 < height) {
        while (rowEmpty(y1)) --y1;
        int x0 = width, x1 = -1;
        for (int y = y0; y <= y1; ++y) {
            const QRgb* r = row(y);
            for (int x = 0; x < x0; ++x) {
                if (r[x] != 0) x0 = x;
            }
            for (int x = width - 1; x > x1; --x) {
                if (r[x] != 0) x1 = x;
            }
        }
        if (x0 == 0 || y0 == 0 || x1 == width - 1 || y1 == height - 1) return nullptr;
        image.left = x0 - pad;
        image.top = y0 - pad;
        image.width = x1 - x0 + 1;
        image.height = y1 - y0 + 1;
        image.alpha.reserve(static_cast<std::size_t>(image.width) * static_cast<std::size_t>(image.height));
        for (int y = y0; y <= y1; ++y) {
            const QRgb* r = row(y);
            for (int x = x0; x <= x1; ++x) image.alpha.push_back(static_cast<std::uint8_t>(qAlpha(r[x])));
        }
    }
    if (lines.size() >= kMaxRememberedLines) lines.clear();
    return &*lines.insert(std::move(key), std::move(image));
}

class TextLayout {
public:
    TextLayout(const QFont& font, const QFontMetrics& metrics, unsigned format)
        : font_(font), fm_(metrics), format_(format) {}

    // Eight average characters; found only for a text with a tab.
    int TabWidth() const {
        if (tabWidth_ == 0) tabWidth_ = std::max(1, 8 * fm_.averageCharWidth());
        return tabWidth_;
    }

    // Advance of text[from, to) placed at the start of a line; tabs go to the next stop.
    int Width(const QString& text, qsizetype from, qsizetype to) const {
        if (from == 0 && to == text.size() && !text.contains(u'\t')) return LineAdvance(font_, fm_, text);
        int x = 0;
        qsizetype start = from;
        for (qsizetype i = from; i < to; ++i) {
            if (text[i] != u'\t') continue;
            x += fm_.horizontalAdvance(text.mid(start, i - start));
            x = Tab(x);
            start = i + 1;
        }
        return x + fm_.horizontalAdvance(text.mid(start, to - start));
    }

    int Tab(int x) const {
        if ((format_ & DT_EXPANDTABS) != 0) return (x / TabWidth() + 1) * TabWidth();
        return x + fm_.horizontalAdvance(u' ');
    }

    // Splits text into displayed lines, wrapping at blanks within `width` when asked.
    std::vector<Line> Lines(const QString& text, const std::vector<bool>& marks, int width) const {
        std::vector<Line> lines;
        const bool single = (format_ & DT_SINGLELINE) != 0;
        const bool wrap = (format_ & DT_WORDBREAK) != 0 && !single;
        qsizetype start = 0;
        const qsizetype n = text.size();
        while (start < n) {
            qsizetype end = start;
            while (end < n && text[end] != u'\r' && text[end] != u'\n') ++end;
            if (single) {
                // One line: breaks are not shown.
                Line line;
                for (qsizetype i = 0; i < n; ++i) {
                    if (text[i] == u'\r' || text[i] == u'\n') continue;
                    line.text.append(text[i]);
                    line.underlined.push_back(marks[static_cast<std::size_t>(i)]);
                }
                lines.push_back(std::move(line));
                return lines;
            }
            if (wrap) {
                Wrap(text, marks, start, end, width, lines);
            } else {
                lines.push_back(Slice(text, marks, start, end));
            }
            // Past the line break: CR LF counts as one.
            if (end < n && text[end] == u'\r' && end + 1 < n && text[end + 1] == u'\n') ++end;
            start = end + 1;
        }
        return lines;
    }

private:
    static Line Slice(const QString& text, const std::vector<bool>& marks, qsizetype from, qsizetype to) {
        Line line;
        line.text = text.mid(from, to - from);
        line.underlined.assign(marks.begin() + from, marks.begin() + to);
        return line;
    }

    // Greedy word wrap of the paragraph [from, to). A word wider than the
    // rectangle stays whole on its own line; blanks at a break are dropped.
    void Wrap(const QString& text, const std::vector<bool>& marks, qsizetype from, qsizetype to, int width,
              std::vector<Line>& lines) const {
        qsizetype start = from;
        if (start == to) {
            lines.push_back(Line{});
            return;
        }
        while (start < to) {
            qsizetype fitEnd = -1;  // end of the last word that fits
            qsizetype i = start;
            while (i < to && IsBlank(text[i])) ++i;  // leading blanks belong to the line
            while (i < to) {
                qsizetype wordEnd = i;
                while (wordEnd < to && !IsBlank(text[wordEnd])) ++wordEnd;
                if (fitEnd >= 0 && Width(text, start, wordEnd) > width) break;
                fitEnd = wordEnd;
                if (Width(text, start, wordEnd) > width) break;  // a lone word too wide: keep it whole
                i = wordEnd;
                while (i < to && IsBlank(text[i])) ++i;
            }
            if (fitEnd < 0) fitEnd = to;  // only blanks left
            lines.push_back(Slice(text, marks, start, fitEnd));
            start = fitEnd;
            while (start < to && IsBlank(text[start])) ++start;
        }
    }

    const QFont& font_;
    const QFontMetrics& fm_;
    unsigned format_;
    mutable int tabWidth_ = 0;
};

// Removes the accelerator marks: "&x" underlines x, "&&" is one "&".
void StripPrefixes(const QString& raw, bool prefixes, QString& text, std::vector<bool>& marks) {
    text.clear();
    marks.clear();
    for (qsizetype i = 0; i < raw.size(); ++i) {
        QChar c = raw[i];
        bool underline = false;
        if (prefixes && c == u'&') {
            if (i + 1 >= raw.size()) break;  // a trailing mark shows nothing
            ++i;
            c = raw[i];
            underline = c != u'&';
        }
        text.append(c);
        marks.push_back(underline);
        // The low half of a surrogate pair shares the mark of its high half.
        if (c.isHighSurrogate() && i + 1 < raw.size()) {
            ++i;
            text.append(raw[i]);
            marks.push_back(underline);
        }
    }
}

// What a measurement depends on: the font without its colour, the text, the
// flags that change line breaking and the width when words wrap. Alignment
// moves lines, never their extent.
struct MeasureKey {
    std::string face;
    int height;
    TFontStyles style;
    unsigned format;
    int width;
    std::string text;
    bool operator==(const MeasureKey&) const = default;
};

struct MeasureKeyHash {
    std::size_t operator()(const MeasureKey& k) const {
        std::size_t h = std::hash<std::string>()(k.text);
        for (std::size_t v : {std::hash<std::string>()(k.face), std::size_t(unsigned(k.height)), std::size_t(k.style),
                              std::size_t(k.format), std::size_t(unsigned(k.width))}) {
            h ^= v + 0x9e3779b97f4a7c15ULL + (h << 6) + (h >> 2);
        }
        return h;
    }
};

struct Extent {
    int width;
    int height;
};

// Kinds of measurement beside DrawText's, outside the DT_ flag bits.
constexpr unsigned kMeasureWidth = 0x80000000u;
constexpr unsigned kMeasureHeight = 0x40000000u;
constexpr unsigned kLayoutFlags = DT_WORDBREAK | DT_SINGLELINE | DT_EXPANDTABS | DT_NOPREFIX;
// Enough for every caption of the windows; a long session of typed figures
// starts again from empty rather than growing.
constexpr std::size_t kMaxRemembered = 2048;

std::uint64_t measurements = 0;

// A text as it is shown: the font it is laid out in and its displayed lines,
// wrapped within `width` when asked. Not copied: the layout refers to the font.
struct LaidOutText {
    LaidOutText(const TFont& font, const std::string& text, int width, unsigned format)
        : qfont((EnsureGuiApplication(), ToQFont(font))), fm(qfont), layout(qfont, fm, format) {
        QString shown;
        std::vector<bool> marks;
        StripPrefixes(QString::fromStdString(text), (format & DT_NOPREFIX) == 0, shown, marks);
        lines = layout.Lines(shown, marks, width);
    }
    LaidOutText(const LaidOutText&) = delete;
    LaidOutText& operator=(const LaidOutText&) = delete;

    const QFont qfont;
    const QFontMetrics fm;
    const TextLayout layout;
    std::vector<Line> lines;
};

// The measuring form of DrawText: the widest line and the height of all lines.
Extent MeasureText(const TFont& font, const std::string& text, int width, unsigned format) {
    const LaidOutText laid(font, text, width, format);
    int widest = 0;
    for (const Line& line : laid.lines) widest = std::max(widest, laid.layout.Width(line.text, 0, line.text.size()));
    return {widest, static_cast<int>(laid.lines.size()) * laid.fm.height()};
}

// Measures with `measure` unless the same measurement was made before.
template <class F>
Extent Remembered(const TFont& font, unsigned format, int width, const std::string& text, F measure) {
    static std::unordered_map<MeasureKey, Extent, MeasureKeyHash> remembered;
    MeasureKey key{font.Name(), font.Height(), font.Style(), format, width, text};
    if (auto it = remembered.find(key); it != remembered.end()) return it->second;
    if (remembered.size() >= kMaxRemembered) remembered.clear();
    ++measurements;
    const Extent extent = measure();
    remembered.emplace(std::move(key), extent);
    return extent;
}

// Where a line of advance `width` starts in `rect`, by the alignment flags.
int LineLeft(const TRect& rect, int width, unsigned format) {
    if ((format & DT_RIGHT) != 0) return rect.Right - width;
    if ((format & DT_CENTER) != 0) return rect.Left + (rect.Width() - width) / 2;
    return rect.Left;
}

std::uint32_t Blend(std::uint32_t dst, std::uint32_t color, int alpha) {
    auto mix = [&](int shift) {
        const int d = static_cast<int>((dst >> shift) & 0xFF);
        const int c = static_cast<int>((color >> shift) & 0xFF);
        return static_cast<std::uint32_t>((c * alpha + d * (255 - alpha) + 127) / 255) << shift;
    };
    return mix(0) | mix(8) | mix(16);
}

}  // namespace

std::uint64_t TextMeasurements() { return measurements; }

int TCanvas::TextWidth(const std::string& text) {
    return Remembered(font_, kMeasureWidth, 0, text, [&] {
        EnsureGuiApplication();
        const QFontMetrics fm(ToQFont(font_));
        return Extent{fm.horizontalAdvance(QString::fromStdString(text)), 0};
    }).width;
}

int TCanvas::TextHeight(const std::string&) {
    // One line's height: the same for every text.
    return Remembered(font_, kMeasureHeight, 0, std::string(), [&] {
        EnsureGuiApplication();
        const QFontMetrics fm(ToQFont(font_));
        return Extent{0, fm.height()};
    }).height;
}

int TCanvas::DrawText(const std::string& text, TRect& rect, unsigned format) {
    if ((format & DT_CALCRECT) != 0) {
        const bool wraps = (format & DT_WORDBREAK) != 0 && (format & DT_SINGLELINE) == 0;
        const Extent extent = Remembered(font_, format & kLayoutFlags, wraps ? rect.Width() : 0, text,
                                         [&] { return MeasureText(font_, text, rect.Width(), format); });
        rect.Right = rect.Left + extent.width;
        rect.Bottom = rect.Top + extent.height;
        return extent.height;
    }
    const LaidOutText laid(font_, text, rect.Width(), format);
    const QFont& qfont = laid.qfont;
    const QFontMetrics& fm = laid.fm;
    const TextLayout& layout = laid.layout;
    const std::vector<Line>& lines = laid.lines;
    const int lineHeight = fm.height();
    const int height = static_cast<int>(lines.size()) * lineHeight;

    // What of the rectangle can be written, in surface coordinates.
    const TRect onSurface = Offset(rect, origin_.X, origin_.Y);
    const TRect visible = Intersect(onSurface, WriteArea());
    if (visible.IsEmpty() || lines.empty()) return height;
    const std::uint32_t color = static_cast<std::uint32_t>(ColorToRGB(font_.Color())) & 0x00FFFFFFu;

    // One line without tabs or underlined characters, the figures' case: its
    // remembered coverage. Several lines are drawn together below, where
    // glyphs reaching into the next line combine as Qt combines them.
    const Line& first = lines.front();
    const bool plain = lines.size() == 1 && !first.text.contains(u'\t') &&
                       std::find(first.underlined.begin(), first.underlined.end(), true) == first.underlined.end();
    if (plain && onSurface.Top < visible.Bottom && onSurface.Top + lineHeight > visible.Top) {
        if (const LineImage* image = CachedLine(qfont, fm, first.text)) {
            const int left = LineLeft(onSurface, layout.Width(first.text, 0, first.text.size()), format);
            const TRect placed = Rect(left + image->left, onSurface.Top + image->top,
                                      left + image->left + image->width, onSurface.Top + image->top + image->height);
            const TRect shown = Intersect(placed, visible);
            for (int y = shown.Top; y < shown.Bottom; ++y) {
                const std::uint8_t* cov =
                    image->alpha.data() + static_cast<std::size_t>(y - placed.Top) * image->width - placed.Left;
                std::uint32_t* row = nullptr;
                for (int x = shown.Left; x < shown.Right; ++x) {
                    const int alpha = cov[x];
                    if (alpha == 0) continue;
                    if (row == nullptr) row = surface_->MutableRow(y);
                    row[x] = Blend(row[x], color, alpha);
                }
            }
            return height;
        }
    }

    QImage coverage(visible.Width(), visible.Height(), QImage::Format_ARGB32_Premultiplied);
    coverage.fill(Qt::transparent);
    {
        QPainter painter(&coverage);
        painter.setFont(qfont);
        painter.setPen(Qt::white);
        painter.translate(-visible.Left, -visible.Top);
        const int lineWidth = std::max(1, fm.lineWidth());
        const int underlineOffset = std::max(1, fm.underlinePos());
        for (std::size_t n = 0; n < lines.size(); ++n) {
            const Line& line = lines[n];
            const int top = onSurface.Top + static_cast<int>(n) * lineHeight;
            if (top >= visible.Bottom) break;
            if (top + lineHeight <= visible.Top) continue;
            const int left = LineLeft(onSurface, layout.Width(line.text, 0, line.text.size()), format);
            const int baseline = top + fm.ascent();
            // Tab-separated pieces, each at its own x.
            qsizetype start = 0;
            int x = 0;
            for (qsizetype i = 0; i <= line.text.size(); ++i) {
                if (i < line.text.size() && line.text[i] != u'\t') continue;
                const QString piece = line.text.mid(start, i - start);
                painter.drawText(QPoint(left + x, baseline), piece);
                for (qsizetype k = start; k < i; ++k) {
                    if (!line.underlined[static_cast<std::size_t>(k)]) continue;
                    const int x0 = left + x + fm.horizontalAdvance(line.text.mid(start, k - start));
                    qsizetype len = line.text[k].isHighSurrogate() && k + 1 < i ? 2 : 1;
                    const int cw = fm.horizontalAdvance(line.text.mid(k, len));
                    painter.fillRect(x0, baseline + underlineOffset, cw, lineWidth, Qt::white);
                    if (len == 2) ++k;
                }
                x += fm.horizontalAdvance(piece);
                if (i < line.text.size()) x = layout.Tab(x);
                start = i + 1;
            }
        }
    }

    for (int y = 0; y < visible.Height(); ++y) {
        const auto* cov = reinterpret_cast<const QRgb*>(coverage.constScanLine(y));
        std::uint32_t* row = nullptr;
        for (int x = 0; x < visible.Width(); ++x) {
            const int alpha = qAlpha(cov[x]);
            if (alpha == 0) continue;
            if (row == nullptr) row = surface_->MutableRow(visible.Top + y);
            row[visible.Left + x] = Blend(row[visible.Left + x], color, alpha);
        }
    }
    return height;
}

}  // namespace tresilva
