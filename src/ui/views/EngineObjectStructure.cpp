/*
 * Describes the bindings of a view to the engine, once under the keys by which they are stored and
 * once under the names that scripts read.
 */
#include "ui/views/EngineObjectStructure.h"

#include "engine/script/TypeBuilder.h"

namespace xgame {

void EngineObjectStructure::EngineObject::Describe(engine::TypeBuilder<EngineObject>& type) {
    type.Stored<&EngineObject::name>("m_Name")
        .Stored<&EngineObject::target>("m_Target")
        .Stored<&EngineObject::component>("m_Component")
        .Property<&EngineObject::name>("name")
        .Property<&EngineObject::target>("target")
        .Property<&EngineObject::component>("component");
}

void EngineObjectStructure::Describe(engine::TypeBuilder<EngineObjectStructure>& type) {
    // The getter returns by value, so a reader gets a copy of the list.
    type.Stored<&EngineObjectStructure::engineObjects>("m_EngineObjects")
        .Property<[](EngineObjectStructure& self) { return self.engineObjects; }>("engineObjects");
}

}  // namespace xgame
