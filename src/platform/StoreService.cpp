/*
 * Gives each failure code of the store a string literal, so the returned pointer stays valid for
 * the whole run and must not be freed.
 */
#include "platform/StoreService.h"

namespace lb {

const char* ToString(StoreInitFailure reason) {
    switch (reason) {
        case StoreInitFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case StoreInitFailure::NoProductsAvailable: return "NoProductsAvailable";
        case StoreInitFailure::AppNotKnown: return "AppNotKnown";
    }
    // Reached when the value matches no enumerator, such as one cast from an integer.
    return "Unknown";
}

const char* ToString(PurchaseFailure reason) {
    switch (reason) {
        case PurchaseFailure::PurchasingUnavailable: return "PurchasingUnavailable";
        case PurchaseFailure::ExistingPurchasePending: return "ExistingPurchasePending";
        case PurchaseFailure::ProductUnavailable: return "ProductUnavailable";
        case PurchaseFailure::SignatureInvalid: return "SignatureInvalid";
        case PurchaseFailure::UserCancelled: return "UserCancelled";
        case PurchaseFailure::PaymentDeclined: return "PaymentDeclined";
        case PurchaseFailure::DuplicateTransaction: return "DuplicateTransaction";
        case PurchaseFailure::Unknown: return "Unknown";
    }
    // An out-of-range value gives the same text as the real enumerator Unknown, so a log line
    // cannot tell them apart.
    return "Unknown";
}

}  // namespace lb
