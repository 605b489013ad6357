/*
 * Gives the registry each field's name and address; as the method is const, these are pointers to
 * const, for reading only.
 */
#include "levels/wash_braid/SceneFields.h"

#include "shell/Fields.h"

namespace game::wash {

void SceneFields::registerIn(Fields& fields) const {
  fields.add("count", &count);
  fields.add("count1", &count1);
  fields.add("starthit1", &starthit1);
  fields.add("drawing1", &drawing1);
  fields.add("modelX1", &modelX1);
  fields.add("modelY1", &modelY1);
  fields.add("modelsX1", &modelsX1);
  fields.add("modelsY1", &modelsY1);
}

}  // namespace game::wash
