// For the accessors that answer an unknown id with blanks.
#pragma once

// The row that was found, or one with every field at its start value.
template <class Row>
const Row& rowOrEmpty(const Row* row) {
  static const Row kEmpty;
  return row ? *row : kEmpty;
}
