/*
 * Holds the one shared table, built empty on first use.
 */
#include "meta/shop/ShopSeams.h"

ShopSeams& ShopSeams::Get() {
  static ShopSeams seams;
  return seams;
}
