// A stage with an empty root and 100x50 boxes to move about, for the motion tests.
#pragma once

#include <gtest/gtest.h>

#include "engine/display/Clip.h"
#include "engine/display/Drawing.h"
#include "engine/display/Stage.h"
#include "engine/display/Symbol.h"

namespace motiontest {

class MotionTest : public ::testing::Test {
 protected:
  MotionTest() {
    stage.setRoot(eng::Symbol::make("Root"));
    auto sym = eng::Symbol::make("Box");
    auto d = eng::Drawing::make();
    d->fill(eng::Path().rect(0, 0, 100, 50), eng::Paint::solid(eng::Color::hex(0xff0000)));
    sym->draw(d);
    boxSym = sym;
  }

  // A box at (x, y) on `parent` (the root when null).
  eng::ClipPtr box(double x, double y, eng::Clip* parent = nullptr) {
    eng::ClipPtr c = eng::Clip::create(stage, boxSym);
    c->setPos(x, y);
    (parent ? *parent : stage.root()).addChild(c);
    return c;
  }

  eng::Stage stage;
  eng::SymbolPtr boxSym;
};

}  // namespace motiontest
