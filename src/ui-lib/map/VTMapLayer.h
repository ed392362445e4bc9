#pragma once

#include <map>

#include "ui-lib/map/VTMapPage.h"
#include "ui-lib/scroll/VTScrollLayer.h"

namespace vantor2d {

/// A very tall picture made of pages stacked from the bottom up. Only the pages around the view are in memory, and
/// scrolling stops short of one that is not ready yet.
class VTMapLayer : public VTScrollLayer {
public:
    using PageCallback = std::function<void(VTMapLayer*, int page)>;

    PageCallback pageWillLoadCallback;
    PageCallback pageWillShowCallback;
    PageCallback pageDidShowCallback;
    PageCallback pageDidUnloadCallback;

    /// A description that cannot be read gives a map without pages.
    static VTMapLayer* create(std::string_view descriptionFile) { return build<VTMapLayer>(descriptionFile); }
    static VTMapLayer* create(const std::vector<std::string>& images, float imageScale, Size viewSize, Size pageSize,
                              Size lastPageSize) {
        return build<VTMapLayer>(images, imageScale, viewSize, pageSize, lastPageSize);
    }
    bool init(std::string_view descriptionFile);
    /// A last page size of zero means that it is as high as the others.
    bool init(const std::vector<std::string>& images, float imageScale, Size viewSize, Size pageSize,
              Size lastPageSize);
    ~VTMapLayer() override;

    /// Centres the point of the content, loads the pages around it at once, and adds the map to the node.
    void showInNode(Node* node, Vec2 point);
    void initPages(Vec2 point);

    int getNumberOfPage() const { return static_cast<int>(pages_.size()); }
    VTMapPage* getPage(int index) const { return index >= 0 && index < getNumberOfPage() ? pages_[index] : nullptr; }
    Size getPageSize() const { return pageSize_; }
    /// How many pages are kept loaded, the visible ones included.
    void setNumberOfCache(int count) { numberOfCache_ = count; }
    int getNumberOfCache() const { return numberOfCache_; }

protected:
    void containerDidScroll() override;
    void checkTouchMoveY() override;
    void scrollDeceleratingTo(Vec2 offset) override;

private:
    static constexpr int kDefaultNumberOfCache = 7;

    bool isInLoadRange(int index) const { return index >= loadStart_ && index <= loadEnd_; }
    /// Above the view's lower edge.
    float bottomOf(int index) const { return getContentOffset().y + pageSize_.height * static_cast<float>(index); }
    float distanceToDisplay(int index) const;
    bool willPageDisplay(int index) const { return distanceToDisplay(index) <= pageSize_.height / 10; }

    void checkLoadPages();
    float checkMoveY(float dy);
    void loadPage(int index);
    void unloadPage(int index);
    void keepInCache(const VTMapPage& page);
    /// The first to make room in the cache.
    std::map<int, Retained<VTMapPage>>::iterator farthestCachedPage();
    void checkDisplayPage(int index);
    void display(VTMapPage& page);
    void didLoadPageImage(const VTMapPage* page) { checkDisplayPage(page->getPageIndex()); }
    void tell(const PageCallback& callback, int index);

    Size pageSize_{480, 800};
    int numberOfCache_ = kDefaultNumberOfCache;
    int loadStart_ = 0;
    int loadEnd_ = -1;
    std::vector<Retained<VTMapPage>> pages_;
    std::map<int, Retained<VTMapPage>> cachedPages_;
};

}  // namespace vantor2d
