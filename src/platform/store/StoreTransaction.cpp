/*
 * Ties a transaction to the backend current at construction, ending it there by commit() or by the
 * destructor's rollback.
 */
#include "platform/store/StoreTransaction.h"

#include "platform/store/Store.h"
#include "platform/store/StoreBackend.h"

StoreTransaction::StoreTransaction() : backend_(Store::backend()) {
    backend_->begin();
}

StoreTransaction::~StoreTransaction() {
    if (!done_) backend_->rollback();
}

void StoreTransaction::commit() {
    if (done_) return;
    done_ = true;
    backend_->commit();
}
