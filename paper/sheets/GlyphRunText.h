#pragma once

#include <QFont>
#include <QHash>
#include <QPointF>
#include <QRawFont>
#include <QString>
#include <QTransform>

#include <map>
#include <vector>

class QPainter;
class QGlyphRun;

// Glyph runs drawn as ordinary text: text items in the run's face at the
// run's positions. Qt's print preview keeps a page as a picture, where a
// glyph run, having no characters, is kept as outlines that are filled
// again each time the page is shown; a text item is kept as its
// characters and drawn from the glyph cache.
namespace paper {

// One for a whole drawing: it keeps each face's font and the characters
// its glyphs stand for as it meets them.
class GlyphRunText {
public:
    // Takes `run`, drawn at `origin` in `painter`'s present transform, as
    // text items for a QPicture (the preview's pages), placed where the
    // picture plays them back at the run's places: each stretch of glyphs
    // that the face's own advances, with one letter spacing, put where the
    // run has them is one item. `characters` holds the characters the
    // run's glyphs stand for (the line's text); a glyph none of them maps
    // to is drawn at once, as a glyph.
    void add(QPainter& painter, const QPointF& origin, const QGlyphRun& run,
             const QString& characters);

    // Draws the items taken since the last call: each transform and font
    // set once for as many items as share it, as a picture keeps every
    // change of them.
    void drawAdded(QPainter& painter);

private:
    struct Face {
        QFont font;      // the same face at the same size, unhinted
        qreal space = 0; // a space's advance; 0 without one
        QPointF lift;    // what a picture's play back lowers its items by
        QHash<quint32, char32_t> characters;
        QString mapped; // the last text whose characters were mapped
    };

    // A text item, drawn in `transform`.
    struct Item {
        QTransform transform;
        const Face* face;
        qreal spacing;
        qreal wordSpacing;
        QPointF at;
        QString text;
        int group = 0; // of the items in the same transform, by first met
    };

    Face& faceOf(const QRawFont& raw);

    std::map<QString, Face> faces_; // whose faces stay where they are

    QRawFont lastRaw_;
    Face* last_ = nullptr;

    std::vector<Item> items_;
};

} // namespace paper
