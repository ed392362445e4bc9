#pragma once

#include <cstddef>
#include <string>
#include <vector>

namespace engine {
class Label;
}

namespace player {

/// The paragraphs of a wrapped label whose lines break worse than the best breaking of the whole paragraph that fits
/// the label's width at its size. The places where a line may end, and how good each is, are the layout's own
/// (`Label::lineEnds`), so that no place is proposed that the layout never takes; a breaking is weighed as the layout
/// weighs one: in fewer lines first, then with fewer breaks at each rank from the worst, one that parts the term that
/// the label holds counted there too, and a short last line of a text that shuns one (`engine::shunsShortLastLines`)
/// weighed as the layout weighs it, and with those equal, in lines that are clearly more even, the last aside. Each
/// as the text with bars where its lines broke, and the text with bars where the best breaking puts them. A paragraph
/// that breaks where the layout takes a line only for want of room, or that has no breaking that fits, is left to the
/// checks of those.
std::vector<std::string> breakingsWorseThanTheBest(const engine::Label& label);

/// The same of the label's text set in lines that start at `lineStarts`, in code points, as another layout would set
/// it: one that took the first place that fits, say.
std::vector<std::string> breakingsWorseThanTheBest(const engine::Label& label,
                                                   const std::vector<std::size_t>& lineStarts);

}  // namespace player
