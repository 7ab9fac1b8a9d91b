/*
 * Declares what the resource origins share: a list of items, the subset that is loading, and the
 * limit on that subset. A derived loader has to supply createLoadingItem() and hasLib(), whose
 * base versions throw, and may override the event handlers. Items stay listed after loading, so
 * progress and completion cover the whole list until they are removed.
 */
#pragma once
#include <memory>
#include <string>
#include <vector>

#include "foundation/events/Event.h"
#include "vantrel/loader/nativeLoaders/INativeLoader.h"

namespace vantrel::loader::nativeLoaders {

// The queue and its connection limit; an origin supplies its items.
class NativeLoaderBase : public INativeLoader {
 public:
  explicit NativeLoaderBase(std::string name);
  ~NativeLoaderBase() override;

  std::shared_ptr<ILoadingItem> addLoadItem(const std::shared_ptr<net::RequestData>& request) override;
  virtual std::shared_ptr<ILoadingItem> findOrCreateLoadingItem(const std::shared_ptr<net::RequestData>& request);
  // Throws "Implement me" here.
  virtual std::shared_ptr<ILoadingItem> createLoadingItem(const std::shared_ptr<net::RequestData>& request);
  bool hasLib(const std::string& libId) override;
  bool isAllFinished() const override;
  // Also true while an item is queued but not yet started; an empty queue is not loading.
  bool isLoading() const override { return !isAllFinished(); }
  void removeAll() override;
  virtual void removeItem(const std::shared_ptr<ILoadingItem>& item);
  virtual void onAllFinished();
  virtual void onItemError(foundation::events::Event& event);
  virtual void onItemComplete(foundation::events::Event& event);
  virtual void onItemProgress(foundation::events::Event& event);
  void clear() override { removeAll(); }
  void start(int withConnections) override;
  virtual void loadNow(const std::string& id);
  virtual void loadItem(const std::shared_ptr<ILoadingItem>& item);
  virtual void loadNext();
  double getProgress() const override;
  std::string getLibVersion(const std::string& libId) override;

  const std::string& name() const { return _name; }
  const std::vector<std::shared_ptr<ILoadingItem>>& items() const { return _items; }
  std::size_t activeCount() const { return _activeConnections.size(); }
  int maxConnections() const { return _maxConnections; }

 protected:
  std::string _name;
  std::vector<std::shared_ptr<ILoadingItem>> _items;
  // Items that hold a connection slot: entered by loadItem(), dropped on complete, error or
  // removal.
  std::vector<std::shared_ptr<ILoadingItem>> _activeConnections;
  // True once COMPLETE has been sent for the current queue; addLoadItem() resets it.
  bool _isFinished = false;
  bool _started = false;
  // While this is 0, loadNext() starts nothing; start() sets the working limit.
  int _maxConnections = 0;
  // One event object, sent again for each progress report.
  std::shared_ptr<foundation::events::Event> _progressEvent;

 private:
  // A re-requested item that is already loaded reports again a little later.
  void onLoadedItemAgain();
  void dropActive(const foundation::Object* target);
  void listen(ILoadingItem& item, bool on);
};

}  // namespace vantrel::loader::nativeLoaders
