/*
 * Describes Bag and its relatives to the type registry for the script tests. Overloads of Kind
 * return a word that tells which of them was chosen. SetUpFolder registers the world types first,
 * then the types of Bag.h.
 */
#include "support/Setup.h"

#include "Bag.h"
#include "engine/script/TypeRegistry.h"
#include "engine/world/WorldTypes.h"

namespace test {

void Bag::Slot::Describe(engine::TypeBuilder<Slot>& type) {
    // The order counts: a slot may also be stored as a list, and its values are then matched by
    // position, item before count.
    type.StoredField<&Slot::item>("item").StoredField<&Slot::count>("count");
}

void Bag::Describe(engine::TypeBuilder<Bag>& type) {
    // Only a StoredField appears in JSON, in the order given here; capacity, codes and inner are
    // for scripts alone.
    type.Constructor<>()
        .Field<&Bag::s_Capacity>("capacity")
        .StoredField<&Bag::gold>("gold")
        .StoredField<&Bag::label>("label")
        .StoredField<&Bag::rarity>("rarity")
        .StoredField<&Bag::slots>("slots")
        .StoredField<&Bag::prices>("prices")
        .Field<&Bag::codes>("codes")
        .Property<&Bag::codes>("sealedCodes")
        .Field<&Bag::inner>("inner")
        .Field<&Bag::onChange>("onChange")
        .Method<[](Bag& self, int amount) { return self.onChange(amount); }>("Change(amount)", 1)
        .Method<[](Bag& self, const std::string& item, int& price, engine::InOut<int>& asked) {
            // The argument asked goes in and comes back one higher, while price is only an output.
            // With prices {a: 1}, asking for "a" gives 1 and true, and "b" gives -1 and false. The
            // contains check keeps operator[] from adding the missing item.
            ++asked.value;
            price = self.prices.contains(item) ? self.prices[item] : -1;
            return price >= 0;
        }>("TryGetPrice(item, asked)")
        .Function<[](const std::string&) { return "text"; }>("Kind(text)")
        .Function<[](float) { return "number"; }>("Kind(number)")
        .Function<[](int) { return "integer"; }>("Kind(integer)")
        .Function<[](Bag&) { return "bag"; }>("Kind(bag)")
        .Function<[](Pouch&) { return "pouch"; }>("Kind(pouch)")
        .Function<[](int, int) { return "pair"; }>("Kind(a, b)", 0)
        .Function<[](int first, const engine::LuaArguments& rest) {
            // Adds the number of extra arguments to the first: Count(10, "a", "b") gives 12.
            return first + rest.values.size();
        }>("Count(first)")
        .Function<[]() -> std::shared_ptr<Bag> { return std::make_shared<Pouch>(); }>("MakePouch");
}

void SetUpFolder(engine::TypeRegistry& types) {
    engine::RegisterWorldTypes(types);
    types.Add<Bag>("Test.Bag");
    types.Add<Bag::Slot>("Test.Bag.Slot");
    // These names are accepted in stored data and listed in the error for an unknown one.
    types.AddEnum<Bag::Rarity>("Test.Bag.Rarity",
                               {{"Common", Bag::Rarity::Common}, {"Epic", Bag::Rarity::Epic}});
    types.Add<Pouch, Bag>("Test.Pouch");
}

}  // namespace test
