#pragma once

#include "framework/data/TClientDataSet.h"

#include <QDialog>
#include <QObject>
#include <QPointer>
#include <functional>

class QAbstractButton;

namespace vorix {

// Gives a screen's buttons the standard record work on a client dataset:
// insert (optionally in a modal detail screen), edit in that screen, delete
// with confirmation inside a transaction, post and send to the database. The
// screen's own handler of each button runs before or after the control's work.
class TqvDataControl : public QObject {
    Q_OBJECT
public:
    using Handler = std::function<void()>;
    using DetailFactory = std::function<QDialog *()>;

    explicit TqvDataControl(QObject *parent = nullptr);
    ~TqvDataControl() override;

    TClientDataSet *MainTable() const { return m_mainTable; }
    void setMainTable(TClientDataSet *table) { m_mainTable = table; }
    // Makes the detail screen the first time it is needed.
    void setFormDetail(DetailFactory factory) { m_formDetail = std::move(factory); }
    void setFirstTabField(QWidget *field) { m_firstTabField = field; }

    // Binds a button; ownHandler is the screen's own click handler. Binding
    // the same button again changes nothing.
    void setButtonInsert(QAbstractButton *button, Handler ownHandler = {});
    void setButtonEdit(QAbstractButton *button, Handler ownHandler = {});
    void setButtonDelete(QAbstractButton *button, Handler ownHandler = {});
    void setButtonPost(QAbstractButton *button, Handler ownHandler = {});
    void setButtonPostInsert(QAbstractButton *button, Handler ownHandler = {});

    void Insert(bool showDetail);
    void Edit();
    void Delete();
    void Post();
    void OpenDataSet();
    void CreateFormDetail();
    void FirstFucus();

    QDialog *formDetail() const { return m_detail; }

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void bind(QAbstractButton *button, const std::function<void(const Handler &)> &work, Handler ownHandler);
    bool editing() const;

    QPointer<TClientDataSet> m_mainTable;
    DetailFactory m_formDetail;
    QPointer<QWidget> m_firstTabField;
    QPointer<QDialog> m_detail;
    QList<QAbstractButton *> m_bound;
};

} // namespace vorix
