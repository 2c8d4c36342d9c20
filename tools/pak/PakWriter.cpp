#include "pak/PakWriter.h"
