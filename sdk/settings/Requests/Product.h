/*
 * Models a shop product as one document that owns its prices, its rewards, its unlock data and its
 * texts as nested data objects. Product and each nested struct have a key table of their own, so a
 * full parse of the product hands each nested JSON object to the table of its struct. The nested
 * structs use the plain base instead of ServerObjectDocument, so they register no document keys
 * and list their fields without a base. ProductExtensions reads the costs and side effects from
 * here.
 */
#pragma once

#include <string>
#include <vector>

#include "sdk/settings/Requests/ServerObject.h"
#include "sdk/settings/Requests/ServerObjectDocument.h"

namespace ZRServer::Requests {

// A product of the catalogue, bought with in-game currency.
struct Product : ServerObject<Product, ServerObjectDocument> {
    // One price of the product.
    struct Cost : ServerObject<Cost> {
        // An amount in the currency named by relatedCode; ProductExtensions returns it unchanged,
        // so a price of 0 stays distinct from its NO_COST of -1.
        int value = 0;
        std::string relatedObjectType;
        // The code of the currency paid.
        std::string relatedCode;
        // An ordinary field with its own key, because a Cost has no document base to supply an
        // identity.
        std::string id;

        ZR_FIELDS(value, relatedObjectType, relatedCode, id)
        ZR_SERVER_KEYS(("value", value), ("related_object_type", relatedObjectType), ("related_code", relatedCode),
                       ("id", id))
    };

    // What a purchase gives: an amount of a currency or an item.
    struct SideEffect : ServerObject<SideEffect> {
        // Entries that share a relatedCode are added up by GetCurrencyQuantity: 100 and 50 of one
        // code count as 150.
        int quantity = 0;
        std::string relatedObjectType;
        // The code of the currency or item given.
        std::string relatedCode;
        std::string relatedObjectID;

        ZR_FIELDS(quantity, relatedObjectType, relatedCode, relatedObjectID)
        ZR_SERVER_KEYS(("quantity", quantity), ("related_object_type", relatedObjectType),
                       ("related_code", relatedCode), ("related_object_id", relatedObjectID))
    };

    // Costs that are not paid in currency, and unlock requirements.
    struct ExtraData : ServerObject<ExtraData> {
        std::string costUrl;
        bool costFacebookShare = false;
        bool costFacebookInvite = false;
        bool costFacebookLike = false;
        bool costTwitterFollow = false;
        // The counts and requirements below start at 0 and the flags above at false, and keep
        // those values when the answer lacks their keys.
        int costChallengeCount = 0;
        int costPointCount = 0;
        int costStarCount = 0;
        int rewardVideoRequirement = 0;
        int levelUnlockRequirement = 0;

        // The last two server keys are spelled like their fields while the others use underscores.
        // They must match the answer exactly, since a key that is not found is skipped without a
        // message.
        ZR_FIELDS(costUrl, costFacebookShare, costFacebookInvite, costFacebookLike, costTwitterFollow,
                  costChallengeCount, costPointCount, costStarCount, rewardVideoRequirement, levelUnlockRequirement)
        ZR_SERVER_KEYS(("cost_url", costUrl), ("cost_facebook_share", costFacebookShare),
                       ("cost_facebook_invite", costFacebookInvite), ("cost_facebook_like", costFacebookLike),
                       ("cost_twitter_follow", costTwitterFollow), ("cost_challenge_count", costChallengeCount),
                       ("cost_point_count", costPointCount), ("cost_star_count", costStarCount),
                       ("rewardVideoRequirement", rewardVideoRequirement),
                       ("levelUnlockRequirement", levelUnlockRequirement))
    };

    // The texts of the product's shop entry.
    struct Descriptions : ServerObject<Descriptions> {
        // Its key "description_2" below also occurs in Product's table; the two do not clash,
        // because each class looks only in its own table and its own JSON object.
        std::string description1;
        std::string description2;
        std::string description3;
        std::string description4;
        std::string bannerText1;
        std::string bannerText2;
        std::string rosetteText1;
        std::string rosetteText2;

        ZR_FIELDS(description1, description2, description3, description4, bannerText1, bannerText2, rosetteText1,
                  rosetteText2)
        ZR_SERVER_KEYS(("description_1", description1), ("description_2", description2),
                       ("description_3", description3), ("description_4", description4), ("banner_text_1", bannerText1),
                       ("banner_text_2", bannerText2), ("rosette_text_1", rosetteText1),
                       ("rosette_text_2", rosetteText2))
    };

    std::string clientID;
    bool consumable = false;
    bool active = false;
    std::string code;
    std::string name;
    std::string imageUrl;
    // Separate from the currency of a price: GetCostCurrency answers with the relatedCode of the
    // first cost and does not read this field.
    std::string currencyCode;
    std::string description;
    std::string description2;
    std::string description3;
    // The object id of a product category.
    std::string category;
    std::string subcategory;
    std::string productType;
    int order = 0;
    // Order matters, as GetCost and GetCostCurrency take the entry at index 0 for the product's
    // price.
    std::vector<Cost> costs;
    std::vector<SideEffect> sideEffects;
    // Held by value, so it can be read without a null check even when the answer has no
    // "extra_data"; it then holds its defaults.
    ExtraData extraData;
    Descriptions descriptions;
    bool showInShop = false;

    // Both lists name the same fields, but the keys differ in places: category is "category_id"
    // and subcategory is "sub_category", while "currencyCode" keeps its field spelling.
    ZR_FIELDS_WITH_BASE(ServerBase, clientID, consumable, active, code, name, imageUrl, currencyCode, description,
                        description2, description3, category, subcategory, productType, order, costs, sideEffects,
                        extraData, descriptions, showInShop)
    ZR_SERVER_KEYS(("client_id", clientID), ("consumable", consumable), ("active", active), ("code", code),
                   ("name", name), ("image_url", imageUrl), ("currencyCode", currencyCode),
                   ("description", description), ("description_2", description2), ("description_3", description3),
                   ("category_id", category), ("sub_category", subcategory), ("product_type", productType),
                   ("order", order), ("costs", costs), ("side_effects", sideEffects), ("extra_data", extraData),
                   ("descriptions", descriptions), ("show_in_shop", showInShop))
};

}  // namespace ZRServer::Requests
