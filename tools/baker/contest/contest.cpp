#include "../bake.h"
namespace baker {
void bake_contest(const BakeContext&) {}
}
