/*
 * Defines four bake functions whose empty bodies paint and save nothing.
 */
#include "interface.h"
namespace baker::ui {
void bake_panels(const BakeContext&) {}
void bake_loading(const BakeContext&) {}
void bake_ads(const BakeContext&) {}
void bake_tabs(const BakeContext&) {}
}
