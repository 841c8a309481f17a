// LoadSystemArea: the image of machine/system_area.h into words 0 to 129.

#include "machine/system_area.h"

#include "machine/comet_machine.h"

void TCometMachine::LoadSystemArea() {
  for (std::size_t a = 0; a < kSystemAreaWords; ++a) {
    WriteWord(static_cast<TWord>(a), kSystemAreaImage[a]);
  }
}
