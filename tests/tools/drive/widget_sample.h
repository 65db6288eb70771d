#pragma once

namespace zarn::test {

/// A screen with one of every widget, on three pages. Its "Status" label tells what happened last.
void BuildWidgetSample();

}  // namespace zarn::test
