#pragma once
// A group of store writes that land together: all of them at commit(), or none when the object goes
// out of scope uncommitted (an exception, an early return). Transactions nest; only the outermost
// commit reaches the file.
#include <memory>

class StoreBackend;

class StoreTransaction {
  public:
    StoreTransaction();
    ~StoreTransaction();
    StoreTransaction(const StoreTransaction&) = delete;
    StoreTransaction& operator=(const StoreTransaction&) = delete;

    void commit();

  private:
    // Held so a store replaced mid-transaction is not touched after it is gone.
    std::shared_ptr<StoreBackend> backend_;
    bool done_ = false;
};
