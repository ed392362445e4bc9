/*
 * Keeps a window of pages loaded around the view of a tall vertical map and moves that window as
 * the map scrolls. Initialisation builds the pages and the content size, then initPages() places
 * the view and fills the first window. Scrolling recomputes the window, loads the pages that enter
 * it and unloads those that leave, whose copies go to a small cache that later loads try first. A
 * finished load reports back through a callback, which displays the page if it is near the view.
 * Touch and deceleration moves are cut short before a page in the window that has not loaded.
 */
#include "ui-lib/map/VTMapLayer.h"

#include <algorithm>

#include "core/archive/VTPlistHelper.h"
#include "core/values/VTArray.h"
#include "engine/scene/View.h"
#include "ui-lib/values/VTDefValues.h"

namespace vantor2d {
namespace {

/// The load range and the cache of unloaded pages together.
constexpr int kMostPagesInMemory = 12;

Size sizeOr(const VTDictionary* versions, Size fallback) {
    return versions ? VTDefSize(versions).getSize() : fallback;
}

}  // namespace

bool VTMapLayer::init(std::string_view descriptionFile) {
    const VTDictionary* description = VTPlistHelper::createDictionaryWithPlist(descriptionFile);
    if (!description) description = VTDictionary::create();

    std::vector<std::string> images;
    if (const VTArray* names = description->tryToGetArrayValue("Images")) {
        for (const VTString* name : names->each<VTString>()) images.push_back(name->getString());
    }
    const VTDictionary* scale = description->tryToGetDictionaryValue("ImageScale");
    const VTDictionary* bound = description->tryToGetDictionaryValue("BoundSize");
    if (VTDictionary::tryToGetBoolValue(bound, "UseWinSize")) bound = nullptr;
    if (const auto* count = description->get<VTNumber>("NumOfCache")) setNumberOfCache(count->intValue());

    return init(images, scale ? VTDefNumber(scale).floatValueInPixel() : 1, sizeOr(bound, View::size()),
                sizeOr(description->tryToGetDictionaryValue("PageSize"), View::size()),
                sizeOr(description->tryToGetDictionaryValue("LastPageSize"), {}));
}

bool VTMapLayer::init(const std::vector<std::string>& images, float imageScale, Size viewSize, Size pageSize,
                      Size lastPageSize) {
    // Offsets are divided by the page height to find pages, so it has to be above zero.
    if (pageSize.height <= 0) return false;
    pageSize_ = pageSize;
    for (const std::string& image : images) {
        // The count is read before the page is added, so it equals the page's own index, 0 for the
        // first.
        pages_.emplace_back(make<VTMapPage>(image, getNumberOfPage(), imageScale));
        pages_.back()->loadedCallback = [this](VTMapPage* page) { didLoadPageImage(page); };
    }
    setBounce(Bounce::None);
    setDirection(Direction::Vertical);

    // A last page with its own size replaces a full one: five pages of 800 with a last one of 300
    // make 4 * 800 + 300 = 3500, and with a zero size 5 * 800 = 4000.
    const int fullPages = lastPageSize == Size() ? getNumberOfPage() : std::max(getNumberOfPage() - 1, 0);
    return VTScrollLayer::init(viewSize,
                               {pageSize.width, pageSize.height * static_cast<float>(fullPages) + lastPageSize.height});
}

VTMapLayer::~VTMapLayer() {
    // The pages' callbacks hold a bare pointer to this map, so none may fire once it is gone.
    for (const auto& page : pages_) page->cancelLoading();
}

void VTMapLayer::showInNode(Node* node, Vec2 point) {
    if (!node) return;
    initPages(point);
    node->addChild(this);
}

void VTMapLayer::initPages(Vec2 point) {
    // The offset goes negative as the view climbs: with a view 1000 high, point 4600 gives 500 -
    // 4600 = -4100. Points in the lowest half view keep it at 0.
    container_->setPosition(0, point.y > height() / 2 ? std::max(height() / 2 - point.y, minOffsetY()) : 0);
    checkLoadPages();
    for (int index = loadStart_; index <= loadEnd_; ++index) {
        tell(pageWillLoadCallback, index);
        pages_[index]->load();
        display(*pages_[index]);
    }
}

void VTMapLayer::checkLoadPages() {
    const int last = getNumberOfPage() - 1;
    const int first = std::min(static_cast<int>(std::abs(getContentOffset().y) / pageSize_.height), std::max(last, 0));
    int visible = 1;
    while (bottomOf(first + visible) < height() && first + visible <= last) ++visible;

    // The odd page goes above; what does not fit at one end goes to the other.
    const int length = std::max(numberOfCache_, visible);
    // With 20 pages of 800, a view of 1000 and offset -4100, pages 5 and 6 are visible; a length
    // of 7 starts at 5 - (7 - 2) / 2 = 3 and ends at 9. Without pages the end is -1, an empty
    // range.
    loadStart_ = std::max(std::min(first - (length - visible) / 2, last + 1 - length), 0);
    loadEnd_ = std::min(loadStart_ + length - 1, last);
}

void VTMapLayer::containerDidScroll() {
    // The old range is kept because checkLoadPages() overwrites it. After a long jump, pages
    // between the two ranges were in neither and are left alone.
    const int oldStart = loadStart_;
    const int oldEnd = loadEnd_;
    checkLoadPages();
    for (int index = std::min(oldStart, loadStart_); index <= std::max(oldEnd, loadEnd_); ++index) {
        const bool wasInRange = index >= oldStart && index <= oldEnd;
        if (isInLoadRange(index)) {
            wasInRange ? checkDisplayPage(index) : loadPage(index);
        } else if (wasInRange) {
            unloadPage(index);
        }
    }
}

void VTMapLayer::checkTouchMoveY() {
    VTScrollLayer::checkTouchMoveY();
    moveDelta_.y = checkMoveY(moveDelta_.y);
}

void VTMapLayer::scrollDeceleratingTo(Vec2 offset) {
    const float y = getContentOffset().y;
    VTScrollLayer::scrollDeceleratingTo({offset.x, y + checkMoveY(offset.y - y)});
}

float VTMapLayer::checkMoveY(float dy) {
    const float y = getContentOffset().y;
    // The nearest page out of view in the direction of the move: a positive move uncovers pages
    // below. At offset -4100, with a view of 1000 and pages of 800, that is page 4 below or page 7
    // above.
    const int next = dy > 0 ? static_cast<int>(std::abs(y) / pageSize_.height) - 1
                            : static_cast<int>(std::ceil(std::abs(height() - y) / pageSize_.height));
    const VTMapPage* page = getPage(next);
    const float gap = distanceToDisplay(next);
    if (dy == 0 || std::abs(dy) < gap - 1 || !page || page->isLoaded() || !isInLoadRange(next)) return dy;

    if (!page->isLoading()) loadPage(next);
    // Stops one point short of the page's edge, keeping the direction: with a gap of 500, a move
    // of -600 becomes -499.
    return std::copysign(std::max(gap - 1, 0.f), dy);
}

float VTMapLayer::distanceToDisplay(int index) const {
    // Zero while the page overlaps the view, else the gap above its upper edge or below its lower
    // one.
    return std::max({bottomOf(index) - height(), -bottomOf(index + 1), 0.f});
}

void VTMapLayer::loadPage(int index) {
    VTMapPage& page = *pages_[index];
    if (!page.isLoaded()) {
        tell(pageWillLoadCallback, index);
        const auto cached = cachedPages_.extract(index);
        // Extracting takes the copy out of the cache even if the page cannot use it and has to
        // load again.
        if (!cached || !page.loadFromCache(cached.mapped())) page.loadAsync();
    }
    checkDisplayPage(index);
}

void VTMapLayer::unloadPage(int index) {
    // The copy has to be made first, since keepInCache() skips a page that is no longer loaded.
    keepInCache(*pages_[index]);
    pages_[index]->unload();
    tell(pageDidUnloadCallback, index);
}

void VTMapLayer::keepInCache(const VTMapPage& page) {
    // By default 12 - 7 = 5 copies. With room for at least one, the loop below ends before the
    // cache is empty, so there is an entry to erase each time.
    const int room = kMostPagesInMemory - numberOfCache_;
    if (room <= 0 || !page.isLoaded()) return;
    while (std::ssize(cachedPages_) >= room) cachedPages_.erase(farthestCachedPage());
    auto* copy = make<VTMapPage>();
    copy->createCache(&page);
    cachedPages_[page.getPageIndex()] = copy;
}

std::map<int, Retained<VTMapPage>>::iterator VTMapLayer::farthestCachedPage() {
    // In whole points; of two as far, the later goes.
    const auto distance = [this](const auto& entry) { return static_cast<int>(distanceToDisplay(entry->first)); };
    auto farthest = cachedPages_.begin();
    for (auto entry = cachedPages_.begin(); entry != cachedPages_.end(); ++entry) {
        if (distance(entry) >= distance(farthest)) farthest = entry;
    }
    return farthest;
}

void VTMapLayer::checkDisplayPage(int index) {
    VTMapPage& page = *pages_[index];
    if (page.isLoaded() && !page.isDisplayed() && willPageDisplay(index)) display(page);
}

void VTMapLayer::display(VTMapPage& page) {
    tell(pageWillShowCallback, page.getPageIndex());
    if (page.showInMap(this, pageSize_)) tell(pageDidShowCallback, page.getPageIndex());
}

void VTMapLayer::tell(const PageCallback& callback, int index) {
    if (callback) callback(this, index);
}

}  // namespace vantor2d
