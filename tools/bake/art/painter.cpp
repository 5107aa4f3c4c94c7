/*
 * Turns a sprite definition into finished images, one for each frame. The options on its line are
 * read first, then each frame gets its own layer and a Painter that runs the statements in order,
 * recursing into indented blocks and used definitions. Pens are passed down by copy or const
 * reference, so a change to clip, placement or colours reaches only the lines inside. Effects on a
 * whole block are drawn on a separate layer and then stamped onto the outer one. Finally all
 * frames are cropped to one common area and given their margin.
 */
#include "bake/art/painter.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "bake/art/atlas.h"
#include "bake/art/brushes.h"
#include "bake/common/source_error.h"

namespace duskar::bake {
namespace {

/// A `use` nested deeper than this is taken to be going round in a circle.
constexpr int MAX_USE_DEPTH = 32;
/// Far more than any animation needs; it keeps a typo from filling the atlas.
constexpr int MAX_FRAMES = 64;

/// Runs `action` and gives any mistake that it finds a file and a line.
template <typename Action>
auto AtLine(const Definition& definition, const Statement& statement, Action action) {
    // Only std::invalid_argument and what derives from it is translated; other exceptions pass
    // through as they are.
    try {
        return action();
    } catch (const std::invalid_argument& mistake) {
        throw SourceError(definition.file, statement.line, mistake.what());
    }
}

// The value is resolved before the name is set, so it can still refer to what that name meant
// until now.
void Let(Arguments& arguments, Scope& scope) {
    const std::string name = arguments.Word("name");
    scope.Set(name, scope.Resolve(arguments.Word("value")));
}

/// The variables that a definition starts with: the frame and its file's constants.
Scope OpeningScope(const Definition& definition, double frame, double time) {
    // The frame and time are set first and the constants follow in file order, so each constant
    // can build on those before it.
    Scope scope;
    scope.SetNumber("f", frame);
    scope.SetNumber("t", time);
    for (const Statement& constant : definition.constants) {
        AtLine(definition, constant, [&] {
            Arguments arguments(constant, scope);
            Let(arguments, scope);
            arguments.ExpectEnd();
        });
    }
    return scope;
}

/// The options on a `sprite` line.
struct SpriteOptions {
    // When absent, the result is cropped to what can be seen in the frames taken together.
    std::optional<Area> canvas;
    // In drawing coordinates; PaintSprite shifts it by the crop and the margin.
    Point pivot{0.0};
    std::string outline;
    /// 0 for a single picture.
    int frames = 0;
    // Empty pixels added on each side after cropping.
    int margin = 0;
    std::array<int, 4> border{};
    bool wrap = false;
    bool large = false;
    bool preview = false;

    // At least 1, so it can serve as a divisor and a modulus.
    int FrameCount() const { return std::max(1, frames); }
};

SpriteOptions ReadSpriteOptions(const Definition& definition) {
    return AtLine(definition, definition.statement, [&] {
        // Options are read once with frame and time at 0, so they hold for the whole animation and
        // cannot vary by frame.
        Scope scope = OpeningScope(definition, 0, 0);
        Arguments arguments(definition.statement, scope);
        arguments.Word("name");
        SpriteOptions options;
        // A size of 32 by 48 gives a canvas from 0, 0 and puts the pivot at 16, 24.
        if (const auto n = arguments.ListOption("size", 2); !n.empty()) {
            options.canvas = Area{0, 0, int(n[0]), int(n[1])};
            options.pivot = Point(n[0], n[1]) / 2.0;
        }
        // Takes X Y W H, so -8 -8 16 16 runs from -8 to 8 on both axes. It replaces the canvas
        // from 'size' but leaves the pivot alone, which only the option below changes.
        if (const auto n = arguments.ListOption("canvas", 4); !n.empty()) {
            options.canvas = Area{int(n[0]), int(n[1]), int(n[0] + n[2]), int(n[1] + n[3])};
        }
        if (const auto n = arguments.ListOption("pivot", 2); !n.empty()) options.pivot = {n[0], n[1]};
        std::ranges::copy(arguments.ListOption("border", 4), options.border.begin());
        options.outline = arguments.Option("outline").value_or("ink");
        options.frames = static_cast<int>(arguments.NumberOption("frames", 0));
        options.margin = static_cast<int>(arguments.NumberOption("margin", 0));
        options.wrap = arguments.Flag("wrap");
        options.large = arguments.Flag("large");
        options.preview = arguments.Flag("preview");
        arguments.ExpectEnd();
        if (options.canvas && options.canvas->IsEmpty()) throw std::invalid_argument("the canvas is empty");
        // Checked here, before anything is drawn, so that a slip of the finger names its line rather than running
        // out of memory.
        if (options.canvas && std::max(options.canvas->Width(), options.canvas->Height()) > Atlas::PAGE_SIZE) {
            throw std::invalid_argument(
                fmt::format("the canvas is larger than an atlas page ({0}x{0})", Atlas::PAGE_SIZE));
        }
        if (options.frames < 0 || options.frames > MAX_FRAMES) {
            throw std::invalid_argument(
                fmt::format("'frames' is {}; it runs from 1 to {}", options.frames, MAX_FRAMES));
        }
        if (options.margin > Atlas::PAGE_SIZE / 2)
            throw std::invalid_argument("the margin is larger than an atlas page");
        if (options.wrap && !options.canvas) throw std::invalid_argument("'wrap' needs a 'size' or a 'canvas'");
        if (options.margin < 0) throw std::invalid_argument("the margin is negative");
        return options;
    });
}

/// The options that `use`, `group`, `repeat` and `scatter` share.
struct BlockOptions {
    Point scale{1.0};
    double rotation = 0;
    bool mirror = false;
    std::string swaps;
    int shift = 0;
    std::optional<std::string> outline;
    std::optional<std::string> tint;
    double alpha = 1;
    double zoom = 1;
    bool behind = false;
    bool layer = false;

    explicit BlockOptions(Arguments& arguments) {
        if (const auto n = arguments.ListOption("scale", 2); !n.empty()) scale = {n[0], n[1]};
        // Flips negate the scale already read, so they combine with it: 2 2 with 'flip' becomes -2
        // 2.
        if (arguments.Flag("flip")) scale.x = -scale.x;
        if (arguments.Flag("flipy")) scale.y = -scale.y;
        rotation = arguments.NumberOption("rot", 0);
        mirror = arguments.Flag("mirror");
        swaps = arguments.Option("swap").value_or("");
        shift = static_cast<int>(std::lround(arguments.NumberOption("shift", 0)));
        // The bare flag stands for the paint "ink"; otherwise the option names a paint, or "off".
        outline = arguments.Flag("outline") ? "ink" : arguments.Option("outline");
        tint = arguments.Option("tint");
        // Given in percent: 40 becomes 0.4, and 150 is held at 1.
        alpha = std::clamp(arguments.NumberOption("alpha", 100) / 100, 0.0, 1.0);
        zoom = arguments.NumberOption("zoom", 1);
        behind = arguments.Flag("behind");
        // These effects need the content as one finished picture. Fading shapes one by one, for
        // instance, would let overlapping ones show through each other.
        layer = arguments.Flag("layer") || outline || tint || alpha != 1 || zoom != 1 || behind;
    }
};

Point ReadOptionalPoint(Arguments& arguments) {
    if (arguments.AtEnd()) return Point(0.0);
    return {arguments.Number("x"), arguments.Number("y")};
}

// Fades each pixel's alpha separately from its colour. The colour is treated as opaque while it is
// tinted, so the strength of the mix depends on the tint's alpha alone. A pixel of alpha 200 at
// 0.5 ends at 100, and an opaque tint leaves a silhouette in one colour.
void TintAndFade(Layer& layer, std::optional<Paint> tint, double alpha) {
    layer.Extent().ForEach([&](int x, int y) {
        Paint paint = layer.Get(x, y);
        const auto faded = static_cast<std::uint8_t>(std::lround(paint.color.a * alpha));
        paint.color.a = 255;
        if (tint) paint = tint->color.a == 255 ? *tint : Paint{Over(tint->color, paint.color)};
        paint.color.a = faded;
        layer.Set(x, y, paint);
    });
}

/// Walks the lines of one sprite and of all that it uses.
class Painter {
public:
    explicit Painter(const Script& script) : _script(script) {}

    /// Draws one frame, with its outline, on the pen's layer, which must be empty.
    void DrawSprite(const Definition& sprite, const SpriteOptions& options, int frame, Pen pen) {
        // Time runs from 0 up to but not including 1: frame 3 of 4 gets 0.75, so a loop does not
        // show its start twice.
        Scope scope = OpeningScope(sprite, frame, 1.0 * frame / options.FrameCount());
        if (options.canvas) pen.canvas = PlaceBox(pen.placement, *options.canvas).bounds;
        RunBlock(sprite, sprite.statement.body, scope, pen);
        if (options.outline == "off") return;
        // The outline comes last because it follows the finished shape. Its paint is read in the
        // opening scope, which does not hold the variables set by the body.
        AtLine(sprite, sprite.statement, [&] { pen.layer->Outline(pen.ReadPaint(options.outline, scope)); });
    }

private:
    /// A line being run.
    struct Line {
        // These refer to objects owned by the callers, so a Line is only valid while its statement
        // runs.
        const Definition& definition;
        const Statement& statement;
        Arguments& arguments;
        Scope& scope;
        const Pen& pen;
    };
    using Content = std::function<void(const Pen&)>;

    // Runs the statements in order in a scope of their own, so a 'let' lasts until the end of its
    // block and leaves the outer scope as it was.
    void RunBlock(const Definition& definition, const std::vector<Statement>& block, const Scope& outer,
                  const Pen& pen) {
        Scope scope(&outer);
        // Belongs to this block alone, so an 'else' cannot answer an 'if' from an outer or inner
        // block.
        std::optional<bool> condition;
        for (const Statement& statement : block) {
            AtLine(definition, statement, [&] {
                if (statement.words.empty()) throw std::invalid_argument("nothing follows the ':'");
                Arguments arguments(statement, scope);
                RunLine({definition, statement, arguments, scope, pen}, condition);
                // Checked after the line has run, because each command takes its own words and
                // options first.
                arguments.ExpectEnd();
            });
        }
    }

    /// `condition` is the outcome of the block's latest `if`.
    void RunLine(const Line& line, std::optional<bool>& condition) {
        // RunBlock has already refused a statement without words.
        const std::string& keyword = line.statement.words[0];
        if (keyword == "let") {
            Let(line.arguments, line.scope);
        } else if (keyword == "if") {
            condition = line.arguments.Number("condition") != 0;
            if (*condition) RunBody(line, line.scope, line.pen);
        } else if (keyword == "else") {
            // Other lines may stand between the two, since the outcome is kept until the next
            // 'if'.
            if (!condition) throw std::invalid_argument("'else' without an 'if'");
            if (!*condition) RunBody(line, line.scope, line.pen);
        } else if (keyword == "clip") {
            // Working on a copy keeps the clip to the indented lines, and intersecting means that
            // nested clips can only narrow.
            Pen clipped = line.pen;
            clipped.clip = Intersection(line.pen.clip, _brushes.ReadPlacedShape(line.arguments, line.pen));
            RunBody(line, line.scope, clipped);
        } else if (keyword == "group") {
            const BlockOptions options(line.arguments);
            Place(line, options, ReadOptionalPoint(line.arguments),
                  [&](const Pen& pen) { RunBody(line, line.scope, pen); });
        } else if (keyword == "repeat") {
            Repeat(line);
        } else if (keyword == "scatter") {
            Scatter(line);
        } else if (keyword == "use") {
            // Brushes get the last try; a keyword that they refuse too is unknown.
            Use(line);
        } else if (!_brushes.Draw(line.statement, line.arguments, line.pen)) {
            throw std::invalid_argument(fmt::format("unknown command '{}'", keyword));
        }
    }

    void RunBody(const Line& line, const Scope& scope, const Pen& pen) {
        RunBlock(line.definition, line.statement.body, scope, pen);
    }

    // Puts copy i at i steps from the origin: a count of 4 with step 10 0 gives x = 0, 10, 20, 30.
    // Without a step all copies share one place, and a count of zero or less draws nothing.
    void Repeat(const Line& line) {
        const BlockOptions options(line.arguments);
        const int count = static_cast<int>(line.arguments.Number("count"));
        const Point step = ReadOptionalPoint(line.arguments);
        std::vector<Point> places;
        places.reserve(std::max(count, 0));
        for (int i = 0; i < count; ++i) places.push_back(step * double(i));
        RunAtEach(line, options, places);
    }

    void Scatter(const Line& line) {
        const BlockOptions options(line.arguments);
        const auto seed = static_cast<std::int64_t>(line.arguments.NumberOption("seed", 0));
        const std::vector<double> n = line.arguments.Numbers();
        if (n.size() != 5) throw std::invalid_argument("'scatter' takes N X Y W H");
        // The seed shifts the key of every draw, so another seed gives another arrangement.
        const auto random = [&] { return RandomFraction(line.scope.NextRandomKey() + seed * 1000003); };
        std::vector<Point> places;
        places.reserve(n[0] > 0 ? static_cast<size_t>(std::ceil(n[0])) : 0);
        // The braces fix the order of the two draws, x before y; parentheses would leave it to the
        // compiler and could change the picture. A count of 2.5 makes 3 places, as in the reserve
        // above.
        for (int i = 0; i < n[0]; ++i)
            places.push_back(glm::floor(Point{n[1] + n[3] * random(), n[2] + n[4] * random()}));
        // Places further down are drawn later and so overlap those above. The stable sort keeps
        // ties in the order drawn, which makes the result repeatable.
        std::ranges::stable_sort(places, {}, [](Point place) { return place.y; });
        RunAtEach(line, options, places, seed);
    }

    void RunAtEach(const Line& line, const BlockOptions& options, const std::vector<Point>& places,
                   std::int64_t seed = 0) {
        const std::string counter = line.arguments.Option("as").value_or("i");
        for (std::size_t i = 0; i < places.size(); ++i) {
            // Every copy gets a fresh scope with its index from 0, the number of copies as 'n',
            // and a seed from a new random key.
            Scope scope(&line.scope);
            scope.SetNumber(counter, i);
            scope.SetNumber("n", places.size());
            scope.SetSeed((line.scope.NextRandomKey() + seed * 1000003) * 7919);
            Place(line, options, places[i], [&](const Pen& pen) { RunBody(line, scope, pen); });
        }
    }

    void Use(const Line& line) {
        const std::string name = line.arguments.Word("name");
        const Definition* used = _script.Find(name);
        if (!used) throw std::invalid_argument(fmt::format("there is no part or sprite '{}'", name));
        if (!line.statement.body.empty()) throw std::invalid_argument("nothing may be indented under 'use'");
        // Depth is counted across parts and sprites alike, so a circle through several definitions
        // is caught too: 32 nested uses pass and the next one fails.
        if (++_useDepth > MAX_USE_DEPTH) throw std::invalid_argument(fmt::format("'{}' uses itself", name));
        BlockOptions options(line.arguments);
        const Point at = ReadOptionalPoint(line.arguments);
        // Defaults to the user's own frame, so what is used animates in step with it. A part gets
        // the number as it is, a sprite only its whole part.
        const double frame = line.arguments.NumberOption("frame", line.scope.Evaluate("f"));
        used->IsSprite() ? UseSprite(line, *used, options, at, static_cast<int>(frame))
                         : UsePart(line, *used, options, at, frame);
        --_useDepth;
    }

    void UsePart(const Line& line, const Definition& part, const BlockOptions& options, Point at, double frame) {
        Scope scope = OpeningScope(part, frame, line.scope.Evaluate("t"));
        // Seeded from the user's scope, so the part's random choices depend on where it is used.
        scope.SetSeed(line.scope.NextRandomKey());
        AtLine(part, part.statement, [&] {
            Arguments header(part.statement, scope);
            header.Word("name");
            // The part's own header lists its parameters with their defaults. A given value is
            // resolved in the user's scope, a default in the part's, where the parameters before
            // it are already set.
            for (const auto& [key, fallback] : header.RemainingOptions()) {
                const auto given = line.arguments.Option(key);
                scope.Set(key, given ? line.scope.Resolve(*given) : scope.Resolve(fallback));
            }
            header.ExpectEnd();
        });
        // Only now are the part's parameters taken, so what is left over is a mistake. It is
        // checked before drawing and outside the AtLine above, so it is not blamed on the part's
        // header.
        line.arguments.ExpectEnd();
        Place(line, options, at, [&](const Pen& pen) { RunBlock(part, part.statement.body, scope, pen); });
    }

    void UseSprite(const Line& line, const Definition& sprite, BlockOptions options, Point at, int frame) {
        SpriteOptions own = ReadSpriteOptions(sprite);
        // An outline on the 'use' line replaces the sprite's own. It is taken out of the options
        // so that Place does not draw a second one round the result.
        if (options.outline) own.outline = *std::exchange(options.outline, std::nullopt);
        // The second remainder brings negative frames into range: with 4 frames, -1 becomes 3 and
        // 5 becomes 1.
        frame = (frame % own.FrameCount() + own.FrameCount()) % own.FrameCount();
        const double turn = line.arguments.NumberOption("turn", 0);
        Place(line, options, at, [&](Pen pen) {
            // The last step applies first: the pivot goes to the origin, the turn happens there,
            // and the pivot goes back, so it stays in place.
            pen.placement = pen.placement.Moved(own.pivot).Rotated(turn).Moved(-own.pivot);
            // A tile only wraps at its own size, so it is drawn there and placed afterwards.
            Layer layer = own.wrap ? Layer::Wrapping(*own.canvas) : Layer();
            // The sprite is drawn and outlined without the user's clip, which is applied when the
            // layer is stamped. Clipping earlier would make the outline follow the cut edge.
            Pen inner = PenOn(layer, pen);
            if (own.wrap) inner.placement = {};
            DrawSprite(sprite, own, frame, inner);

            Pen outer = pen;
            // Cuts off what was painted beyond the sprite's canvas, as cropping does when the
            // sprite is painted by itself.
            if (own.canvas) outer.clip = Intersection(pen.clip, PlaceBox(pen.placement, *own.canvas));
            // An ordinary sprite was already drawn in its final place, so its layer is stamped
            // without moving it.
            outer.Stamp(layer, own.wrap ? pen.placement : Placement{});
        });
    }

    // Keeps the placement, colours and canvas of the pen and replaces only its target and clip.
    // The pen holds a pointer, so the layer must outlive it.
    static Pen PenOn(Layer& layer, Pen pen) {
        pen.layer = &layer;
        pen.clip = Everything();
        return pen;
    }

    /// Draws the content at a point, as the options say.
    void Place(const Line& line, const BlockOptions& options, Point at, const Content& content) {
        Pen pen = line.pen;
        // Swaps are made on a copy of the pen, so they hold for the content and its outline but
        // not for later lines.
        pen.SwapRamps(options.swaps, options.shift, line.scope);
        const Placement origin = pen.placement.Moved(at);
        const auto draw = [&](Pen target, const Placement& base) {
            // The flag serves as the loop's bound: one pass without 'mirror', two with it. Scale
            // applies first, then rotation, then the flip, so the second side mirrors the finished
            // first one about the point.
            for (int side = 0; side <= options.mirror; ++side) {
                target.placement = base.Scaled({side ? -1 : 1, 1}).Rotated(options.rotation).Scaled(options.scale);
                content(target);
            }
        };
        if (!options.layer) return draw(pen, origin);

        Layer layer;
        Pen inner = PenOn(layer, pen);
        const bool zoomed = options.zoom != 1;
        // The canvas is measured in the outer layer's pixels, which a zoomed layer does not share.
        if (zoomed) inner.canvas.reset();
        // For a zoom the content is drawn round 0, 0 at normal size and the stamp enlarges the
        // pixels and adds the offset. At zoom 3, layer position 2, 0 lands 6 to the right of the
        // origin.
        draw(inner, zoomed ? Placement{origin.linear} : origin);
        // Drawn before the tint and fade, so both affect the outline as well.
        if (options.outline && options.outline != "off") layer.Outline(pen.ReadPaint(*options.outline, line.scope));
        if (options.tint || options.alpha != 1) {
            std::optional<Paint> tint;
            // Read with the line's original pen, so the block's own swaps do not change the tint.
            if (options.tint) tint = line.pen.ReadPaint(*options.tint, line.scope);
            TintAndFade(layer, tint, options.alpha);
        }
        pen.Stamp(layer, zoomed ? Placement{glm::dmat2(options.zoom), origin.offset} : Placement{}, options.behind);
    }

    const Script& _script;
    // Shared by all lines of a frame because it keeps a mask between calls.
    Brushes _brushes;
    int _useDepth = 0;
};

// The added rim stays fully transparent, as a new image starts with zeros.
Image WithMargin(const Image& image, int margin) {
    Image padded(image.width + 2 * margin, image.height + 2 * margin);
    Area{0, 0, image.width, image.height}.ForEach(
        [&](int x, int y) { padded.At(x + margin, y + margin) = image.At(x, y); });
    return padded;
}

}  // namespace

std::vector<Sprite> PaintSprite(const Definition& definition, const Script& script, const Palette& palette) {
    const SpriteOptions options = ReadSpriteOptions(definition);
    // ReadSpriteOptions has made sure that a wrapping sprite has a canvas.
    std::vector<Layer> layers(options.FrameCount(), options.wrap ? Layer::Wrapping(*options.canvas) : Layer());
    Area visible;
    for (int frame = 0; frame < options.FrameCount(); ++frame) {
        // A new Painter for each frame keeps brush state from leaking into the next one. The
        // outline is already included when the visible area is measured.
        Painter(script).DrawSprite(definition, options, frame, Pen(palette, layers[frame]));
        visible = visible | layers[frame].VisibleArea();
    }
    // One area for all frames keeps them the same size and in register: areas 2, 2 to 10, 10 and
    // 4, 0 to 12, 8 give 2, 0 to 12, 10.
    const Area area = options.canvas.value_or(visible);
    if (area.IsEmpty()) throw SourceError(definition.file, definition.statement.line, "the sprite draws nothing");

    std::vector<Sprite> sprites;
    sprites.reserve(options.FrameCount());
    for (int frame = 0; frame < options.FrameCount(); ++frame) {
        // A set of one frame is still numbered, and only a sprite without 'frames' keeps its plain
        // name. The pivot becomes relative to the padded image: 8, 8 with a crop from 2, 0 and a
        // margin of 1 gives 7, 9.
        sprites.push_back({
            .name = options.frames > 0 ? fmt::format("{}/{}", definition.Name(), frame) : definition.Name(),
            .source = definition.file,
            .image = WithMargin(layers[frame].Crop(area), options.margin),
            .pivot = options.pivot - Point(area.left, area.top) + double(options.margin),
            .border = options.border,
            .large = options.large,
            .preview = options.preview,
        });
    }
    return sprites;
}

}  // namespace duskar::bake
