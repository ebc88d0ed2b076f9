/*
 * Finds the row's label and writes the title; without a "Text" child, text_title stays null and
 * nothing is written.
 */
#include "lobby/shop/ShopTitle.h"

#include "engine/scene/SceneObject.h"
#include "engine/ui/Label.h"

ShopTitle::ShopTitle(eng::SceneObject& row, const std::string& title) : trans(&row) {
    eng::SceneObject* text = row.FindChild("Text");
    text_title = text ? text->GetComp<eng::Label>() : nullptr;
    if (text_title) text_title->SetText(title);
}
