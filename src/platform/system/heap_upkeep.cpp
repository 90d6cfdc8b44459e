#include "platform/system/heap_upkeep.h"

#include <cstdlib>  // defines __GLIBC__ on glibc systems

#if defined(__GLIBC__)
#include <malloc.h>
#endif

namespace pelmira {

void mapLargeBlocksSeparately() {
#if defined(__GLIBC__)
  // Setting the threshold also stops glibc from moving it (and the trim threshold) later.
  mallopt(M_MMAP_THRESHOLD, kLargeBlockBytes);
#endif
}

void returnFreeHeapPages() {
#if defined(__GLIBC__)
  malloc_trim(0);
#endif
}

}  // namespace pelmira
