#include "app/resources.h"

#include <QtGlobal>

// Q_INIT_RESOURCE must be used outside any namespace.
static void initImageResources() {
  Q_INIT_RESOURCE(images);
  Q_INIT_RESOURCE(products);
}

namespace app {

void registerAppResources() {
  static const bool registered = [] {
    initImageResources();
    return true;
  }();
  (void)registered;
}

QIcon applicationIcon() {
  registerAppResources();
  return QIcon(QString::fromLatin1(kApplicationIconImage));
}

}  // namespace app
